/*
 * Shows an application-modal message box and holds the caller in a loop of engine waits until the
 * box is finished. The finished signal sets a flag and wakes the wait; the button clicked is then
 * turned into the engine's answer. While a box is up, openBox points at it, so that a simulated
 * answer can press its button from inside that wait.
 */
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "base/scope.h"
#include "platform/answering.h"
#include "platform/message_box.h"
#include "platform/qt/glue.h"

namespace qel {
namespace {

// Not owned: it points at a local of ShowMessageBox.
QMessageBox* openBox = nullptr;

struct ButtonPair {
    MessageAnswer answer;
    QMessageBox::StandardButton button;
    /// As a Japanese desktop words it, whatever translations the toolkit has.
    const char16_t* caption;
};
constexpr ButtonPair kButtons[] = {
    {MessageAnswer::Ok, QMessageBox::Ok, u"OK"},
    {MessageAnswer::Cancel, QMessageBox::Cancel, u"キャンセル"},
    {MessageAnswer::Yes, QMessageBox::Yes, u"はい(&Y)"},
    {MessageAnswer::No, QMessageBox::No, u"いいえ(&N)"},
};

// A box has only the buttons it was made with; button() gives null for the others, which are
// passed over.
void WordButtons(QMessageBox& box) {
    for (const ButtonPair& pair : kButtons) {
        if (QAbstractButton* button = box.button(pair.button)) button->setText(QString::fromUtf16(pair.caption));
    }
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return QMessageBox::Ok;
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

/// What closing the box without a button means.
MessageAnswer EscapeAnswer(MessageButtons buttons) {
    // A yes-or-no box has no Cancel, so closing it counts as No.
    switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::YesNo: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
    }
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(const QMessageBox& box, MessageButtons buttons) {
    // When no button was clicked, as after a bare reject(), this is NoButton, which no pair holds,
    // and EscapeAnswer decides.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonPair& pair : kButtons) {
        if (pair.button == clicked) return pair.answer;
    }
    return EscapeAnswer(buttons);
}

}  // namespace

MessageAnswer ShowMessageBox(TextView text, TextView caption, MessageButtons buttons, MessageIcon icon) {
    // Critical text goes to stderr before the application object is made, so it is written even if
    // no box can be shown.
    if (icon == MessageIcon::Critical) {
        std::fprintf(stderr, "%s\n",
                     qt::ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8().constData());
        std::fflush(stderr);
    }
    qt::EnsureApplication();
    QMessageBox box(IconOf(icon), qt::ToQString(caption), qt::ToQString(text), ButtonsOf(buttons));
    box.setWindowModality(Qt::ApplicationModal);
    WordButtons(box);
    bool finished = false;
    // Connected before the box is shown, so that no closing is missed. Setting the flag alone
    // would not end a wait that has no deadline.
    QObject::connect(&box, &QDialog::finished, [&finished](int) {
        finished = true;
        qt::Wake();
    });
    const MessageBoxQuestion asked{Text{text}, Text{caption}, buttons, icon};
    const Question question{Asked::MessageBox, nullptr, nullptr, &asked};
    const ScopedValue current{openBox, &box};
    // Unlike exec(), show() returns at once. The wait may also return for other reasons, so the
    // flag is tested each time round.
    box.show();
    while (!finished) WaitUntil(kNoDeadline, &question);
    return AnswerOf(box, buttons);
}

namespace Simulate {
void AnswerMessageBox(MessageAnswer answer) {
    if (openBox == nullptr) return;
    for (const ButtonPair& pair : kButtons) {
        if (pair.answer != answer) continue;
        if (QAbstractButton* button = openBox->button(pair.button)) return button->click();
    }
    // Reached when the box lacks the button asked for: Yes sent to an OK and Cancel box rejects
    // it, and the answer is Cancel.
    openBox->reject();
}
}  // namespace Simulate

}  // namespace qel
