// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Slot locks in the browser, where each tab of the program is a process of its own and the
// browser holds no lock a page could take at once: a tab claims a slot in the origin's local
// storage and renews the claim every two seconds (StateFilesWeb.js); a claim not renewed for
// six seconds belongs to a tab that is gone, closed or crashed, and the slot is free. A tab that
// is closed or reloaded gives its claims up at once.
#include "SlotLock.h"

#include <QFile>

#include <emscripten.h>

namespace {

class ClaimedSlot : public SlotLock {
public:
    explicit ClaimedSlot(QByteArray name) : name_(std::move(name)) {}
    ~ClaimedSlot() override
    {
        EM_ASM({ Module.kurvioReleaseSlot(UTF8ToString($0)); }, name_.constData());
    }

private:
    QByteArray name_;
};

}  // namespace

std::unique_ptr<SlotLock> SlotLock::Take(const QString& path, Outcome& outcome)
{
    const QByteArray name = QFile::encodeName(path);
    const bool claimed = EM_ASM_INT({ return Module.kurvioClaimSlot(UTF8ToString($0)); },
                                    name.constData()) != 0;
    outcome = claimed ? Outcome::Taken : Outcome::Held;
    if (!claimed) {
        return nullptr;
    }
    return std::make_unique<ClaimedSlot>(name);
}
