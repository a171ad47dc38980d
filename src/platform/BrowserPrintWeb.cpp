// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPrint.h"

#include <emscripten.h>

namespace {

// The bytes become a blob with an address of its own, which the new tab shows; the address is
// given back once the tab has had time to read it.
EM_JS(int, kurvio_open_pdf, (const char* bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : 'application/pdf'});
    const address = URL.createObjectURL(blob);
    const tab = window.open(address, '_blank');
    setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
    return tab ? 1 : 0;
});

}  // namespace

bool OpenPdfForPrinting(const QByteArray& pdf)
{
    return kurvio_open_pdf(pdf.constData(), static_cast<int>(pdf.size())) != 0;
}
