# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points: `make run` builds and starts the program, `make test` builds and runs every test.
# A test skips only where KURVIO_ALLOW_SKIPS=1 allows it (never in CI): `make test
# KURVIO_ALLOW_SKIPS=1` on a machine that lacks a tool; `make test` itself fails on a skip.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench test-asan package screenshot fuzz windows test-windows web test-web clean

deps:
	@./scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/shell/kurvio

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS) --timeout 300

# Every benchmark program that bench/CMakeLists.txt declares, one after the other.
bench: build
	cmake --build $(BUILD) --target bench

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
	./scripts/screenshot-view $(BUILD)/src/shell/kurvio docs/view.png
	./scripts/screenshot-parameters $(BUILD)/src/shell/kurvio docs/parameters.png

# libFuzzer targets in their own clang build, each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@./scripts/install-deps --fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKURVIO_FUZZ=ON -DBUILD_TESTING=OFF -DKURVIO_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	./fuzz/run build-fuzz $(FUZZ_SECONDS)

# Kurvio for Windows, cross-built against Qt for Windows (scripts/build-qt-mingw, cached in
# ~/.cache/kurvio), packed by CPack: $(WINDOWS_BUILD)/kurvio-<version>-windows-x64.zip,
# kurvio-<version>-setup.exe and kurvio-<version>-windows-x64.msi.
WINDOWS_BUILD ?= build-windows
windows:
	@./scripts/install-deps --windows
	./scripts/build-windows $(WINDOWS_BUILD) $(JOBS)

# The cross-built unit tests under Wine, in the build's own Wine prefix; then the program from its
# zip, driven end to end under Wine against the Linux program's drawing (tests/wine/run); then the
# installer and the MSI, installed, started and uninstalled in a fresh prefix (the MSI upgraded
# by a later version's in between).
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
