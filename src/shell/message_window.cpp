/*
 * Keeps the single message window and composes what it shows into one picture: panels first, then
 * face and text over them. Changes to the panels, the text canvas or the face picture reach the
 * screen only when RefreshMessageForm composes and presents them. An update draws a newly named
 * unit at once, while a unit already on its side has its values counted from the remembered ratios
 * to the current ones. Those ratios and the unit pointers are globals and have to change together
 * with the panels. Clicks and keys just set flags for the waits to read.
 */
#include "shell/message_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "shell/window_frame.h"
#include "support/error_report.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

constexpr Colour kFormColour = Rgb(192, 192, 192);
constexpr Colour kShadow = Rgb(128, 128, 128);
constexpr Colour kLight = Rgb(255, 255, 255);
constexpr Colour kGaugeBack = Rgb(192, 0, 0);
constexpr Colour kGaugeBar = Rgb(0, 192, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

constexpr int kClientWidth = 508;
constexpr int kPlainHeight = 84;
constexpr int kPanelHeight = 118;
constexpr Size kTextSize{417, 70};
constexpr int kFaceLeft = 8;
constexpr int kTextLeft = 84;

// One side's controls, in client pixels.
struct PanelLayout {
    Rect image;
    Point hpLabel;
    Rect hpText;
    Rect hpGauge;
    Point enLabel;
    Rect enText;
    Rect enGauge;
};
constexpr PanelLayout kPanels[2] = {
    {{8, 4, 40, 36}, {44, 8}, {72, 10, 160, 23}, {45, 28, 161, 36}, {165, 8}, {192, 10, 249, 23}, {166, 28, 249, 36}},
    {{260, 5, 292, 37},
     {296, 8},
     {323, 10, 411, 23},
     {297, 28, 413, 36},
     {417, 8},
     {443, 10, 500, 23},
     {418, 28, 500, 36}},
};
enum Side { kLeft = 0, kRight = 1 };

const Font kValueFont{u"ＭＳ 明朝", 9.75, true};
const Font kLabelFont{u"ＭＳ Ｐゴシック", 9};

// What a panel shows; drawn into the window's picture on each refresh.
struct Panel {
    bool shown = false;
    Surface image{32, 32, kFormColour};
    Text hpLabel = u"HP";
    Text enLabel = u"EN";
    Text hpText;
    Text enText;
    int hpBar = 0;
    int enBar = 0;
    friend bool operator==(const Panel&, const Panel&) = default;
};

class MessageListener final : public WindowListener {
public:
    void OnEvent(Window& window, const WindowEvent& event) override;
};

struct MessageForm {
    // Declared before the window so that it is destroyed after it; the window is given a pointer
    // to it in the constructor.
    MessageListener listener;
    Window window{WindowStyle::FixedDialog, kMessageCaption, {kClientWidth, kPlainHeight}};
    Canvas text;
    std::array<Panel, 2> panels;
    bool withPanels = false;

    MessageForm() {
        window.SetListener(&listener);
        window.SetCloseBox(CloseBox::OnlyReports);
        window.SetBackground(kFormColour);
        text.surface = Surface{kTextSize.width, kTextSize.height, kWhite};
        text.font = Font{u"ＭＳ Ｐ明朝", 12};
        text.printPosition = {1, 1};
    }
};

// Lets a caller ask about the window without making it: the pointer is empty until Form() is first
// called, and again after UnloadMessageForm.
std::unique_ptr<MessageForm>& LoadedForm() {
    static std::unique_ptr<MessageForm> form;
    return form;
}

MessageForm& Form() {
    std::unique_ptr<MessageForm>& form = LoadedForm();
    if (!form) form = std::make_unique<MessageForm>();
    return *form;
}

// The panels add 118 - 84 = 34 pixels of height, and face and text move down by the same amount.
int Top() { return Form().withPanels ? 34 : 0; }
Rect FaceArea() { return {kFaceLeft, 8 + Top(), kFaceLeft + 68, 8 + Top() + 68}; }
Rect TextArea() { return Rect::At({kTextLeft, 7 + Top()}, kTextSize); }

// Draws the one-pixel frame just outside `area`, so the content keeps its full size. A caller that
// needs the frame within its own bounds passes a smaller rectangle, as Compose does for the face.
void Sunken(Surface& surface, Rect area) {
    surface.Fill({area.left - 1, area.top - 1, area.right + 1, area.top}, kShadow);
    surface.Fill({area.left - 1, area.top - 1, area.left, area.bottom + 1}, kShadow);
    surface.Fill({area.left - 1, area.bottom, area.right + 1, area.bottom + 1}, kLight);
    surface.Fill({area.right, area.top - 1, area.right + 1, area.bottom + 1}, kLight);
}

void DrawGauge(Surface& surface, Rect area, int bar) {
    surface.Fill(area, kGaugeBack);
    Sunken(surface, area);
    if (bar > 0) surface.Fill({area.left, area.top, area.left + bar, area.top + 5}, kGaugeBar);
}

void DrawValue(Surface& surface, Rect area, TextView text) {
    surface.Fill(area, kFormColour);
    DrawText(surface, {area.left, area.top}, text, kValueFont, kBlack, area);
}

void DrawPanel(Surface& surface, const PanelLayout& at, const Panel& panel) {
    surface.Copy(panel.image, {at.image.left, at.image.top});
    DrawText(surface, at.hpLabel, panel.hpLabel, kLabelFont, kBlack);
    DrawText(surface, at.enLabel, panel.enLabel, kLabelFont, kBlack);
    DrawValue(surface, at.hpText, panel.hpText);
    DrawValue(surface, at.enText, panel.enText);
    DrawGauge(surface, at.hpGauge, panel.hpBar);
    DrawGauge(surface, at.enGauge, panel.enBar);
}

// The form without its face and text, which are drawn over it.
Surface ComposePanels(const MessageForm& form) {
    Surface picture{kClientWidth, form.withPanels ? kPanelHeight : kPlainHeight, kFormColour};
    if (form.withPanels) {
        for (int side : {kLeft, kRight}) {
            if (form.panels[side].shown) DrawPanel(picture, kPanels[side], form.panels[side]);
        }
    }
    return picture;
}

// A battle refreshes the form for every line, while its panels change only with a hit: their
// drawing is kept until what they show changes.
struct DrawnPanels {
    bool withPanels = false;
    std::array<Panel, 2> panels;
    Surface picture;
    /// Counts the drawings, so that a picture composed over an earlier one is known to be stale.
    std::uint64_t drawing = 0;
    /// This drawing differs from the one before only in the band of the panels.
    bool onlyPanelsChanged = false;
};

// Every control of the two panels lies above this row; below it the panels' picture is plain.
constexpr int kPanelBandBottom = 40;

const DrawnPanels& PanelsPicture(const MessageForm& form) {
    static std::optional<DrawnPanels> drawn;
    // The panels' values are compared, so code that writes to a panel has no flag to set. The
    // drawing number rises by one with each new picture and tells Compose which one it has already
    // used.
    if (!drawn || drawn->withPanels != form.withPanels || drawn->panels != form.panels) {
        const std::uint64_t drawing = drawn ? drawn->drawing + 1 : 0;
        const bool onlyPanels = drawn && drawn->withPanels == form.withPanels;
        drawn = DrawnPanels{form.withPanels, form.panels, ComposePanels(form), drawing, onlyPanels};
    }
    return *drawn;
}

// The face and the text over the panels. The picture is kept from one refresh to the next: while
// the panels and the areas stay as they were, the face and the text cover the same pixels again,
// and the borders around them are drawn in the same place, so it comes out as if composed anew.
const Surface& Compose() {
    struct Composed {
        // Empty until the first refresh, so nothing counts as covered then and the whole picture
        // is laid down.
        std::optional<std::uint64_t> panels;
        Rect face;
        Rect text;
        Surface picture;
    };
    static Composed composed;
    MessageForm& form = Form();
    const DrawnPanels& panels = PanelsPicture(form);
    const Rect face = FaceArea();
    const Rect text = TextArea();
    const Surface& canvas = MessageCanvas().surface;
    // A canvas of another size would leave part of the text area, or more, as the last refresh drew it.
    const bool covered = canvas.size() == Size{text.width(), text.height()} && composed.panels == panels.drawing &&
                         composed.face == face && composed.text == text;
    // Copied into the same picture, which the window then knows as the one it showed last; when
    // only the panels changed since the picture was composed, only their band.
    const bool sameAreas = composed.picture.size() == panels.picture.size() && composed.face == face &&
                           composed.text == text && canvas.size() == Size{text.width(), text.height()};
    // With panels the frame of the text area starts at row 40, so copying rows 0 to 39 leaves it
    // intact. The drawing number must be exactly one above the one composed last: after a gap, a
    // change outside the band could have been missed.
    if (!covered && sameAreas && panels.onlyPanelsChanged && composed.panels == panels.drawing - 1) {
        composed.picture.Copy(panels.picture, {0, 0, kClientWidth, kPanelBandBottom}, {0, 0});
    } else if (!covered && composed.picture.size() == panels.picture.size()) {
        composed.picture.Copy(panels.picture, {0, 0});
    } else if (!covered) {
        composed.picture = panels.picture;
    }
    composed.panels = panels.drawing;
    composed.face = face;
    composed.text = text;
    Surface& picture = composed.picture;
    picture.Fill(face, kFormColour);
    // The frame lies on the outermost pixels of the 68 by 68 face area, then comes one pixel of
    // form colour, and the 64 by 64 picture starts at offset 2.
    Sunken(picture, {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1});
    picture.Copy(FacePicture().surface, {0, 0, 64, 64}, {face.left + 2, face.top + 2});
    picture.Copy(canvas, {text.left, text.top});
    Sunken(picture, text);
    return picture;
}

bool IsInsideFace(Point p) { return FaceArea().Contains(p); }

void AskToQuit(Window& window) {
    if (ShowMessageBox(u"Qelを終了しますか？", u"終了", MessageButtons::OkCancel, MessageIcon::Question) !=
        MessageAnswer::Ok) {
        return;
    }
    window.Hide();
    Qel::TerminateQel();
}

void MessageListener::OnEvent(Window& window, const WindowEvent& event) {
    switch (event.kind) {
        case EventKind::MouseDown:
            // With a MessageWait of 10000 or more a press on the face does not toggle the mode. It
            // counts as a click for the waits in either case.
            if (IsInsideFace(event.position) && MessageWait < 10000) AutoMessageMode = !AutoMessageMode;
            IsFormClicked = true;
            break;
        case EventKind::DoubleClick:
        case EventKind::KeyDown: IsFormClicked = true; break;
        case EventKind::CloseRequest: AskToQuit(window); break;
        default: break;
    }
}

// The ratios of a side, as the animation compares them.
double& HPRatio(int side) { return side == kLeft ? LeftHPRatio : RightHPRatio; }
double& ENRatio(int side) { return side == kLeft ? LeftENRatio : RightENRatio; }
// The units are borrowed. Each update reads both sides through these pointers, so a unit has to be
// forgotten here before it is destroyed.
Unit*& ShownUnit(int side) { return side == kLeft ? MessageLeftUnit : MessageRightUnit; }

// A unit of at least 1 MaxHP is the rule; a ratio of a zero maximum counts as empty.
double Ratio(int value, int max) { return max > 0 ? static_cast<double>(value) / max : 0.0; }

// Scales to four pixels less than the gauge: in the 116 pixel HP gauge 2500 of 5000 gives 112 *
// 2500 / 5000 = 56, and a full value gives 112. A value above the maximum can pass that, up to the
// whole gauge.
int BarWidth(const Rect& gauge, std::int64_t value, int max) {
    if (max <= 0 || value <= 0) return 0;
    const std::int64_t width =
        static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(gauge.width() - 4) * static_cast<double>(value))) /
        max;
    return static_cast<int>(std::clamp<std::int64_t>(width, 0, gauge.width()));
}

bool IsUnknown(const Unit& unit) { return unit.IsConditionSatisfied(u"データ不明"); }

// `shown` is the number displayed in this step and differs from the unit's HP during a count.
// Question marks depend on the real HP instead, so they do not come and go while the number runs.
void WriteHP(int side, const Unit& unit, int shown, bool lastStep) {
    Panel& panel = Form().panels[side];
    panel.hpText = PanelValueText(unit.HP(), unit.MaxHP(), shown, IsUnknown(unit), 99999);
    panel.hpBar = unit.HP() > 0 || !lastStep ? BarWidth(kPanels[side].hpGauge, shown, unit.MaxHP()) : 0;
}

void WriteEN(int side, const Unit& unit, int shown, bool lastStep) {
    Panel& panel = Form().panels[side];
    panel.enText = PanelValueText(unit.EN(), unit.MaxEN(), shown, IsUnknown(unit), 999);
    panel.enBar = unit.EN() > 0 || !lastStep ? BarWidth(kPanels[side].enGauge, shown, unit.MaxEN()) : 0;
}

void DrawPanelImage(Panel& panel, const Unit& unit) {
    panel.image = Surface{32, 32, kFormColour};
    if (unit.BitmapID < 1) {
        // Without a bitmap the unit is represented by its map square. Map positions count from 1,
        // so X 3, Y 2 takes the 32 by 32 tile at (64, 32).
        panel.image.Copy(BackPicture().surface, Rect::At({(unit.X - 1) * 32, (unit.Y - 1) * 32}, {32, 32}), {0, 0});
        return;
    }
    if (const Surface* image = UnitPanelImage(unit)) panel.image.Copy(*image, {0, 0});
}

void DrawSideAnew(int side, Unit& unit) {
    Panel& panel = Form().panels[side];
    DrawPanelImage(panel, unit);
    // A unit of unknown data is withheld from Term, so the labels cannot give away anything
    // particular to it.
    const Unit* termUnit = IsUnknown(unit) ? nullptr : &unit;
    panel.hpLabel = Expression::Term(u"HP", termUnit);
    panel.enLabel = Expression::Term(u"EN", termUnit);
    WriteHP(side, unit, unit.HP(), true);
    WriteEN(side, unit, unit.EN(), true);
    ShownUnit(side) = &unit;
    // Taken from the values just written, so that Animate finds no difference: a newly shown unit
    // appears at once instead of counting from the ratios of the unit before it.
    HPRatio(side) = Ratio(unit.HP(), unit.MaxHP());
    ENRatio(side) = Ratio(unit.EN(), unit.MaxEN());
}

// Blends the old value, kept as a ratio of the maximum, with the current one. With a maximum of
// 5000, ratio 0.8, current 2000 and step 2 of 8 it is (4000 * 6 + 2 * 2000) / 8 = 3500. At the
// last step the old part has weight 0, so the result is exactly `current`.
int Interpolated(int max, double ratio, int current, int step, int steps) {
    const double value = static_cast<double>(max) * ratio * (steps - step) + static_cast<double>(step) * current;
    return static_cast<int>(static_cast<std::int64_t>(RoundHalfEven(value)) / steps);
}

void Animate() {
    struct Change {
        bool hp = false;
        bool en = false;
    };
    std::array<Change, 2> changes;
    bool any = false;
    // Every unit on show counts, also one on the side that this update did not name: its values
    // are taken as drawn afterwards, so a change left unanimated here would stay unseen.
    for (int side : {kLeft, kRight}) {
        const Unit* unit = ShownUnit(side);
        if (unit == nullptr) continue;
        // Comparing doubles exactly works because both come from Ratio: unchanged HP and MaxHP
        // give the identical result again.
        changes[side].hp = Ratio(unit->HP(), unit->MaxHP()) != HPRatio(side);
        changes[side].en = Ratio(unit->EN(), unit->MaxEN()) != ENRatio(side);
        any = any || changes[side].hp || changes[side].en;
    }
    // The button is looked at once, before the count: held, or with a message speed of 0, it
    // shortens 8 steps to 2. Without a change there are no steps and no delay.
    const int steps = !any ? 0 : IsRButtonPressed(false) ? 2 : 8;
    for (int step = 1; step <= steps; ++step) {
        for (int side : {kLeft, kRight}) {
            const Unit* unit = ShownUnit(side);
            if (unit == nullptr) continue;
            if (changes[side].hp) {
                WriteHP(side, *unit, Interpolated(unit->MaxHP(), HPRatio(side), unit->HP(), step, steps),
                        step == steps);
            }
            if (changes[side].en) {
                WriteEN(side, *unit, Interpolated(unit->MaxEN(), ENRatio(side), unit->EN(), step, steps),
                        step == steps);
            }
        }
        RefreshMessageForm();
        Sleep(20);
    }
}

void ShowPanel(int side) { Form().panels[side].shown = true; }

void PlaceWindow() {
    Window& window = Form().window;
    Window* main = MainForm();
    if (!IsMainFormInSight()) {
        window.CentreOnScreen();
        return;
    }
    // A window already open stays where it is, even if it has been dragged away. This holds only
    // while the main window is in sight.
    if (window.IsVisible()) return;
    const Frame mainFrame = OuterFrame(*main);
    const Frame own = OuterFrame(window);
    const int mainBottom = mainFrame.topLeft.y + mainFrame.size.height;
    const int left =
        NewGUIMode ? mainFrame.topLeft.x + (mainFrame.size.width - own.size.width) / 2 : mainFrame.topLeft.x;
    // 350 twips of the window hang below the main window when it is out.
    const int top = IsMessageWindowOut ? mainBottom - 350 / 15 : mainBottom - own.size.height;
    // When the window is out, its top lies 350 / 15 = 23 pixels above the bottom of the main
    // window and the rest reaches below; otherwise the two bottoms line up.
    window.MoveTo({left, top});
}

void SetTextAreaEmpty() {
    ClearMessageText();
    FacePicture().surface.Fill(kWhite);
    // The face has just been wiped, so its name must go too, or the same face would be taken as
    // still showing and not be drawn again.
    LastFaceFile.clear();
}

}  // namespace

Window& MessageWindow() { return Form().window; }
bool IsMessageFormVisible() { return LoadedForm() && LoadedForm()->window.IsVisible(); }
void UnloadMessageForm() { LoadedForm().reset(); }
bool IsMessageFormMinimized() { return LoadedForm() && LoadedForm()->window.IsMinimized(); }
Canvas& MessageCanvas() { return Form().text; }
Rect MessageTextArea() { return TextArea(); }

void ClearMessageText() {
    Canvas& text = MessageCanvas();
    text.surface.Fill(kWhite);
    text.printPosition = {1, 1};
}

void RefreshMessageForm() {
    Window& window = Form().window;
    const Surface& picture = Compose();
    if (window.ClientSize() != picture.size()) window.SetClientSize(picture.size());
    window.Present(picture);
}

Text PanelValueText(int value, int max, int shownValue, bool unknown, int limit) {
    const Text marks(limit == 99999 ? 5 : 3, u'?');
    if (unknown) return Concat(marks, u"/", marks);
    const int width = std::min(Length(ToText(max)), limit == 99999 ? 5 : 3);
    Text text = value > limit ? marks : LeftPaddedString(ToText(shownValue), width);
    text += max > limit ? Concat(u"/", marks) : Concat(u"/", max);
    return text;
}

void OpenMessageForm(Unit* first, Unit* second) {
    MessageForm& form = Form();
    // Forgetting the units first makes UpdateSides draw the given ones anew, even if they were on
    // show before, so an opening does not count values up or down.
    MessageLeftUnit = nullptr;
    MessageRightUnit = nullptr;
    if (first != nullptr && form.window.Title() == kAutoMessageCaption) form.window.SetTitle(kMessageCaption);
    // Messages skip a minimised window; a new opening brings it back into sight.
    form.window.RestoreFromMinimized();
    form.panels = {};
    form.withPanels = first != nullptr;
    if (first != nullptr && second == nullptr) {
        // The panel must be shown before the update, because UpdateMessageForm returns at once on
        // a visible window whose panels are both hidden. The side matches the one
        // UpdateMessageForm(first) picks by party, so no second panel opens.
        ShowPanel(IsAllySide(first->Party()) ? kRight : kLeft);
        UpdateMessageForm(first);
    } else if (first != nullptr) {
        ShowPanel(kLeft);
        ShowPanel(kRight);
        UpdateMessageForm(first, second);
    }
    // The size is set before PlaceWindow, which uses the outer height to line the window up with
    // the bottom of the main window.
    form.window.SetClientSize({kClientWidth, form.withPanels ? kPanelHeight : kPlainHeight});
    PlaceWindow();
    SetTextAreaEmpty();
    form.window.Show(Activation::KeepFocus);
    form.window.SetTopmost(true);
    RefreshMessageForm();
    DoEvents();
}

void CloseMessageForm() {
    if (!IsMessageFormVisible()) return;
    Form().window.Hide();
    DoEvents();
}

namespace {

// A null side is left as it is. Units new to their side are drawn complete, while those that stay
// keep their old numbers until Animate counts them. The ratios are renewed only after that, since
// they are the starting point of the count.
void UpdateSides(Unit* left, Unit* right) {
    MessageForm& form = Form();
    const std::array<Unit*, 2> sides{left, right};
    for (int side : {kLeft, kRight}) {
        if (sides[side] != nullptr && !form.panels[side].shown) {
            form.withPanels = true;
            ShowPanel(side);
        }
    }
    for (int side : {kLeft, kRight}) {
        if (sides[side] != nullptr && sides[side] != ShownUnit(side)) DrawSideAnew(side, *sides[side]);
    }
    RefreshMessageForm();
    Animate();
    for (int side : {kLeft, kRight}) {
        if (const Unit* unit = ShownUnit(side)) {
            HPRatio(side) = Ratio(unit->HP(), unit->MaxHP());
            ENRatio(side) = Ratio(unit->EN(), unit->MaxEN());
        }
    }
    RefreshMessageForm();
    DoEvents();
}

bool ArePanelsHidden() { return !Form().panels[kLeft].shown && !Form().panels[kRight].shown; }

// A unit keeps the side it is shown on.
void KeepSides(Unit*& left, Unit*& right) {
    // Swaps only when both sides are exactly reversed. This also covers a single unit: an ally
    // shown alone on the left arrives here as right with a null left, and is put back on the left.
    if (MessageLeftUnit != MessageRightUnit && left == MessageRightUnit && right == MessageLeftUnit) {
        std::swap(left, right);
    }
}

}  // namespace

void UpdateMessageForm(Unit* first) {
    // An open window without panels is a plain message window, and updates leave it so. A hidden
    // window is let through.
    if (first == nullptr || (IsMessageFormVisible() && ArePanelsHidden())) return;
    Unit* left = IsAllySide(first->Party()) ? nullptr : first;
    Unit* right = left == nullptr ? first : nullptr;
    KeepSides(left, right);
    UpdateSides(left, right);
}

void UpdateMessageForm(Unit* first, Unit* second) {
    if (IsMessageFormVisible() && ArePanelsHidden()) return;
    Unit* left = first;
    Unit* right = second;
    // Without a second unit `first` is not read: the units on show are passed again, so only their
    // changed values are counted.
    if (second == nullptr) {
        left = MessageLeftUnit;
        right = MessageRightUnit;
    } else if (MessageLeftUnit != MessageRightUnit && (second == MessageLeftUnit || first == MessageRightUnit)) {
        left = second;
        right = first;
    }
    KeepSides(left, right);
    UpdateSides(left, right);
}

// The panels stay visible with their last content. Because the units are forgotten, the next
// update draws even the same unit anew, without counting.
void ClearMessageForm() {
    SetTextAreaEmpty();
    MessageLeftUnit = nullptr;
    MessageRightUnit = nullptr;
    RefreshMessageForm();
    DoEvents();
}

// There is one set of saved values, so a second save before the restore replaces the first.
void SaveMessageFormStatus() {
    SavedMessageVisible = IsMessageFormVisible();
    SavedLeftUnit = MessageLeftUnit;
    SavedRightUnit = MessageRightUnit;
}

void RestoreMessageFormStatus() {
    if (!SavedMessageVisible) {
        if (IsMessageFormVisible()) CloseMessageForm();
        return;
    }
    const bool noSavedUnits = SavedLeftUnit == nullptr && SavedRightUnit == nullptr;
    const bool unitShown = MessageLeftUnit != nullptr || MessageRightUnit != nullptr;
    // An open window is left alone if no units were saved or if it still shows one. It is opened
    // again when it was closed in the meantime or has lost its units, and that also empties face
    // and text.
    if (IsMessageFormVisible() && (noSavedUnits || unitShown)) return;
    OpenMessageForm(SavedLeftUnit, SavedRightUnit);
}

namespace {

// With the window at (100, 100) and its client area at (103, 125), sized 508 by 84, the border is
// 3 and the outer frame ends at (614, 212).
bool IsPointerOver(const Window& window) {
    const Point origin = window.Position();
    const Point client = window.ClientOrigin();
    const Size size = window.ClientSize();
    // The outer frame: as wide on the right as on the left, the title counted at the top.
    const Rect outer{origin.x, origin.y, client.x + size.width + (client.x - origin.x),
                     client.y + size.height + (client.x - origin.x)};
    return outer.Contains(PointerPosition());
}

}  // namespace

bool IsRButtonPressed(bool ignoreZeroWait) {
    // At message speed 0 the answer is true without looking at window or button, so waits and
    // counts are cut short.
    if (MessageWait == 0 && !ignoreZeroWait) return true;
    Window* active = ActiveWindow();
    if (active == nullptr) return false;
    // MessageWindow() makes the window if there is none, but is reached only when the active
    // window is not the main one.
    if (active != MainForm() && active != &MessageWindow()) return false;
    return IsPointerOver(*active) && IsKeyHeld(RButtonID);
}

}  // namespace qel::GUI
