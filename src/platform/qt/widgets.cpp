/*
 * Makes the toolkit's controls as children of a window's widget and reads or sets them by the
 * number that AdoptControl gives. Each Add function builds and fills the control, connects its
 * signals and then adopts it; the signals become queued control events. The setters for ticks,
 * list choices and scroll values block those signals, so that the engine's own changes are not
 * reported as the player's.
 */
#include "platform/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <stdexcept>

#include "platform/qt/glue.h"
#include "platform/window.h"

namespace qel {
namespace {

template <typename Control>
Control* Make(Window& window, Rect area, const Font* font) {
    // The parent widget owns the control and deletes it with itself.
    auto* control = new Control(qt::WidgetOf(window));
    control->setGeometry(area.left, area.top, area.width(), area.height());
    if (font != nullptr) control->setFont(qt::QtFont(*font));
    // A child made after its parent is visible stays hidden until it is shown.
    control->show();
    return control;
}

/// The control of that kind, or an error that names the mistake.
template <typename Control>
Control* As(const Window& window, int number) {
    // The cast gives null for a control of another class; a number that the window does not have
    // has already thrown in ControlOf.
    auto* control = qobject_cast<Control*>(qt::ControlOf(window, number));
    if (control == nullptr) throw std::invalid_argument{"the control is of another kind"};
    return control;
}

void ReportChanges(QWidget* control) { qt::QueueControlEvent(control, EventKind::ControlChanged); }

}  // namespace

int AddLabel(Window& window, Rect area, TextView text, const Font& font) {
    auto* label = Make<QLabel>(window, area, &font);
    label->setText(qt::ToQString(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return qt::AdoptControl(window, label);
}

int AddCheckBox(Window& window, Rect area, TextView caption, const Font& font) {
    auto* box = Make<QCheckBox>(window, area, &font);
    box->setText(qt::ToQString(caption));
    // The state, not the toggle: a grey box that is ticked stays "checked" to the toolkit.
    QObject::connect(box, &QCheckBox::stateChanged, box, [box] { ReportChanges(box); });
    // The player ticks and clears; grey is the engine's alone.
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    return qt::AdoptControl(window, box);
}

int AddDropDown(Window& window, Rect area, std::initializer_list<TextView> items, const Font& font) {
    auto* list = Make<QComboBox>(window, area, &font);
    list->setEditable(false);
    for (const TextView item : items) list->addItem(qt::ToQString(item));
    // Adding to an empty list chose its first item; this undoes it. It comes before the
    // connection, so no change is reported.
    list->setCurrentIndex(-1);
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { ReportChanges(list); });
    return qt::AdoptControl(window, list);
}

int AddScrollBar(Window& window, Rect area, ScrollRange range) {
    auto* bar = Make<QScrollBar>(window, area, nullptr);
    // The longer side decides: 200 by 16 lies flat, 16 by 200 stands, and a square one lies flat.
    bar->setOrientation(area.width() >= area.height() ? Qt::Horizontal : Qt::Vertical);
    bar->setRange(range.minimum, range.maximum);
    bar->setPageStep(range.pageStep);
    bar->setSingleStep(1);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar] { ReportChanges(bar); });
    return qt::AdoptControl(window, bar);
}

int AddLineEdit(Window& window, Rect area, const Font& font) {
    auto* line = Make<QLineEdit>(window, area, &font);
    // textChanged comes for text set by code as well as typed text, unlike textEdited, so code
    // that sets the text quietly must block signals.
    QObject::connect(line, &QLineEdit::textChanged, line, [line] { ReportChanges(line); });
    return qt::AdoptControl(window, line);
}

int AddButton(Window& window, Rect area, TextView caption, const Font& font) {
    auto* button = Make<QPushButton>(window, area, &font);
    button->setText(qt::ToQString(caption));
    // In a dialog, an auto-default button would be pressed by Enter.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button] { qt::QueueControlEvent(button, EventKind::ControlClicked); });
    return qt::AdoptControl(window, button);
}

void SetControlEnabled(Window& window, int control, bool enabled) {
    qt::ControlOf(window, control)->setEnabled(enabled);
}

bool IsControlEnabled(const Window& window, int control) { return qt::ControlOf(window, control)->isEnabled(); }

bool IsChecked(const Window& window, int control) {
    // A grey box counts as not checked, where the toolkit's isChecked() would say true.
    return As<QCheckBox>(window, control)->checkState() == Qt::Checked;
}

void SetChecked(Window& window, int control, bool checked) {
    auto* box = As<QCheckBox>(window, control);
    const QSignalBlocker quiet(box);
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // A box that was grey still has its third state on; without this the player's clicks could
    // bring grey back.
    box->setTristate(false);
}

void SetGreyed(Window& window, int control) {
    auto* box = As<QCheckBox>(window, control);
    const QSignalBlocker quiet(box);
    // This state also turns the third state on. The player's next click moves grey to ticked, and
    // the clicked handler from AddCheckBox then turns the third state off.
    box->setCheckState(Qt::PartiallyChecked);
}

bool IsGreyed(const Window& window, int control) {
    return As<QCheckBox>(window, control)->checkState() == Qt::PartiallyChecked;
}

void AddListItem(Window& window, int control, TextView item) {
    auto* list = As<QComboBox>(window, control);
    const QSignalBlocker quiet(list);
    // The toolkit would choose the first item of an empty list; the engine chooses for itself.
    const int chosen = list->currentIndex();
    list->addItem(qt::ToQString(item));
    list->setCurrentIndex(chosen);
}

int ChosenItem(const Window& window, int control) { return As<QComboBox>(window, control)->currentIndex(); }

void ChooseItem(Window& window, int control, int item) {
    auto* list = As<QComboBox>(window, control);
    const QSignalBlocker quiet(list);
    // An item out of range clears the choice: with three items, 2 is chosen, while 3 and -1 both
    // leave none.
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
}

int FindItem(const Window& window, int control, TextView text) {
    // Matches the whole text, case included, and gives -1 when there is none, which ChooseItem
    // takes as no choice.
    return As<QComboBox>(window, control)->findText(qt::ToQString(text));
}

int ScrollValue(const Window& window, int control) { return As<QScrollBar>(window, control)->value(); }

void SetScrollValue(Window& window, int control, int value) {
    auto* bar = As<QScrollBar>(window, control);
    const QSignalBlocker quiet(bar);
    // The toolkit holds the value within the bar's range, so ScrollValue may answer another number
    // than was set.
    bar->setValue(value);
}

Rect ControlArea(const Window& window, int control) {
    const QRect area = qt::ControlOf(window, control)->geometry();
    // In the coordinates of the parent widget, as the area given to the Add functions is.
    return Rect::At({area.x(), area.y()}, {area.width(), area.height()});
}

int FindControl(const Window& window, TextView caption) {
    // Controls are numbered from 1, which leaves 0 to mean not found; of several with the same
    // caption, the lowest number wins.
    for (int control = 1; control <= window.ControlCount(); ++control) {
        if (window.ControlText(control) == caption) return control;
    }
    return 0;
}

}  // namespace qel
