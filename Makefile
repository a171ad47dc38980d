# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench test-asan package screenshot fuzz windows test-windows web test-web clean

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@./scripts/run-kurvio $(BUILD)/src/shell/kurvio

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	for b in kurvio_bench kurvio_shape_bench kurvio_polynomial_bench kurvio_history_bench kurvio_paper_bench; do ./$(BUILD)/bench/$$b || exit 1; done

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; the system's D-Bus library
# keeps a buffer until exit, which LeakSanitizer is told to leave alone.
test-asan:
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(MAKE) test BUILD=build-asan CMAKE_FLAGS="-G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVIO_SANITIZE=ON -DKURVIO_BENCH=OFF"

# The Debian package (CPack), in $(BUILD)/.
package: build
	cd $(BUILD) && cpack -G DEB

# The README's picture, made again from the real program under Xvfb.
screenshot: build
	./scripts/screenshot $(BUILD)/src/shell/kurvio docs/screenshot.png docs/graph-info.png

# libFuzzer targets in their own clang build, each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@./scripts/install-deps --fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKURVIO_FUZZ=ON -DBUILD_TESTING=OFF -DKURVIO_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	./fuzz/run build-fuzz $(FUZZ_SECONDS)

# Kurvio for Windows, cross-built against Qt for Windows (scripts/build-qt-mingw, cached in
# ~/.cache/kurvio): $(WINDOWS_BUILD)/kurvio-<version>-windows-x64.zip and kurvio-<version>-setup.exe.
WINDOWS_BUILD ?= build-windows
windows:
	@./scripts/install-deps --windows
	./scripts/build-windows $(WINDOWS_BUILD) $(JOBS)

# The cross-built unit tests under Wine, in the build's own Wine prefix; then the program from its
# zip, driven end to end under Wine against the Linux program's drawing (tests/wine/run); then the
# installer, installed, started and uninstalled in a fresh prefix.
test-windows: windows
	./scripts/test-windows $(WINDOWS_BUILD) $(JOBS)
	$(MAKE) build && ./tests/wine/run $(WINDOWS_BUILD) $(BUILD)/src/shell/kurvio
	./scripts/test-installer $(WINDOWS_BUILD)

# Kurvio in the browser, built with Debian's emscripten against Qt for WebAssembly
# (scripts/build-qt-wasm, cached in ~/.cache/kurvio): the site for a web server in $(WEB_BUILD)/site.
WEB_BUILD ?= build-web
web:
	@./scripts/install-deps --web
	./scripts/build-web $(WEB_BUILD) $(JOBS)

# The site served on 127.0.0.1 and driven in Debian's headless Chromium over the DevTools
# protocol (tests/web/run.cjs): the start and main windows, use offline, the load-time budget.
test-web: web
	./scripts/test-web $(WEB_BUILD)

clean:
	rm -rf $(BUILD) build-asan build-fuzz $(WINDOWS_BUILD) $(WEB_BUILD)
