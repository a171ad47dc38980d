// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden text field lies over the focused text box, so that the input method's window opens
// beside it, and holds the page's keyboard focus while the box has Qt's. Its key presses go on to
// Qt's canvas as they came, but for those of a composition, which the input method keeps; its
// composition shows in the box as preedit text, and the committed text (compositionend, or an
// input event outside a composition, as a tablet's keyboard or a paste gives) goes into the box as
// an input method's commit. Elsewhere the canvas has the page's focus again.
#include "TextInput.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QObject>
#include <QScreen>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

void SendToFocus(const QString& preedit, const QString& commit)
{
    QWidget* box = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(box) == nullptr) {
        return;
    }
    QList<QInputMethodEvent::Attribute> attributes;
    if (!preedit.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                   static_cast<int>(preedit.size()), underlined)
                   << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                   static_cast<int>(preedit.size()), 1, QVariant());
    }
    QInputMethodEvent event(preedit, attributes);
    if (!commit.isEmpty()) {
        event.setCommitString(commit);
    }
    QCoreApplication::sendEvent(box, &event);
}

void Compose(const std::string& text)
{
    SendToFocus(QString::fromStdString(text), QString());
}

void Commit(const std::string& text)
{
    SendToFocus(QString(), QString::fromStdString(text));
}

EMSCRIPTEN_BINDINGS(kurvio_text_input)
{
    emscripten::function("kurvioCompose", &Compose);
    emscripten::function("kurvioCommit", &Commit);
}

void MakeField()
{
    EM_ASM({
        const canvas = Module.qtContainerElements && Module.qtContainerElements[0];
        const field = document.createElement('input');
        field.type = 'text';
        field.id = 'kurvio-text-input';
        field.autocomplete = 'off';
        field.spellcheck = false;
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('aria-hidden', 'true');
        // Invisible, above nothing that takes the pointer; 16 px, below which Safari zooms in.
        field.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;opacity:0;' +
                              'border:0;padding:0;font-size:16px;pointer-events:none;' +
                              'caret-color:transparent;z-index:1';
        document.body.appendChild(field);
        Module.kurvioTextField = field;
        const pass = function(event) {
            if (event.isComposing || event.keyCode === 229 || event.key === 'Process' ||
                event.key === 'Unidentified')
                return;
            event.preventDefault();
            canvas.dispatchEvent(new KeyboardEvent(event.type, {
                key : event.key, code : event.code, location : event.location,
                repeat : event.repeat, ctrlKey : event.ctrlKey, shiftKey : event.shiftKey,
                altKey : event.altKey, metaKey : event.metaKey, bubbles : true, cancelable : true
            }));
        };
        field.addEventListener('keydown', pass);
        field.addEventListener('keyup', pass);
        field.addEventListener('compositionupdate', function(event) {
            Module.kurvioCompose(event.data || '');
        });
        field.addEventListener('compositionend', function(event) {
            Module.kurvioCommit(event.data || '');
            field.value = '';
        });
        field.addEventListener('input', function(event) {
            if (event.isComposing || event.inputType === 'insertCompositionText' ||
                event.inputType === 'insertFromComposition')
                return;
            // The text of a key press whose keydown the canvas gave Qt, and which moved the focus
            // into a text box (an access key that opens a dialog), is not typed into that box.
            if (field.kurvioJustFocused) {
                field.value = '';
                return;
            }
            if (field.value)
                Module.kurvioCommit(field.value);
            field.value = '';
        });
        // Copying and cutting are the canvas's: Qt fills the clipboard there.
        const passClipboard = function(event) {
            event.preventDefault();
            canvas.dispatchEvent(new ClipboardEvent(event.type, {
                clipboardData : event.clipboardData, bubbles : true, cancelable : true
            }));
        };
        field.addEventListener('copy', passClipboard);
        field.addEventListener('cut', passClipboard);
    });
}

// Puts the field over the box (x, y, width and height in the canvas's CSS pixels) and gives it
// the page's focus; with no box, gives the focus back to the canvas.
void Follow(int x, int y, int width, int height, bool box)
{
    EM_ASM({
        const field = Module.kurvioTextField;
        const canvas = Module.qtContainerElements && Module.qtContainerElements[0];
        if (!field || !canvas)
            return;
        if (!$4) {
            if (document.activeElement === field)
                canvas.focus({preventScroll : true});
            return;
        }
        const frame = canvas.getBoundingClientRect();
        field.style.left = (frame.left + window.scrollX + $0) + 'px';
        field.style.top = (frame.top + window.scrollY + $1) + 'px';
        field.style.width = $2 + 'px';
        field.style.height = $3 + 'px';
        field.value = '';
        if (document.activeElement !== field) {
            field.focus({preventScroll : true});
            // Until the key press that may be under way has ended (its events share one task).
            field.kurvioJustFocused = true;
            setTimeout(function() { field.kurvioJustFocused = false; }, 0);
        }
    }, x, y, width, height, box ? 1 : 0);
}

class FocusFollower : public QObject {
public:
    explicit FocusFollower(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [](QWidget*, QWidget* now) { FollowFocus(now); });
    }

private:
    static void FollowFocus(QWidget* now)
    {
        auto* box = qobject_cast<QLineEdit*>(now);
        if (box == nullptr || box->isReadOnly() || box->screen() == nullptr) {
            Follow(0, 0, 0, 0, false);
            return;
        }
        const QPoint at = box->mapToGlobal(QPoint(0, 0)) - box->screen()->geometry().topLeft();
        Follow(at.x(), at.y(), box->width(), box->height(), true);
    }
};

}  // namespace

void BridgeTextInput()
{
    MakeField();
    new FocusFollower(qApp);
}
