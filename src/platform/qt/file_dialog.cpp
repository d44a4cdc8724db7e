#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <optional>

#include "base/scope.h"
#include "platform/answering.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/qt/glue.h"

namespace qel {
namespace {

struct OpenDialog {
    QFileDialog* dialog;
    bool save;
    /// A test's choice. The dialog's own list fills in the background, too late to select from.
    std::optional<Text> answer;
};
OpenDialog* openDialog = nullptr;

/// Patterns as the desktop reads them: letter case ignored, and "*.*" for every name.
QString QtPatternOf(TextView pattern) {
    if (pattern == u"*.*") return QStringLiteral("*");
    QString qtPattern;
    for (const QChar c : qt::ToQString(pattern)) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            qtPattern += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            qtPattern += c;
        }
    }
    return qtPattern;
}

/// The label as given; the toolkit hides the trailing patterns that it matches by.
QStringList NameFilters(const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types) {
        filters << qt::ToQString(type.label) + QStringLiteral(" (") + QtPatternOf(type.pattern) + QLatin1Char(')');
    }
    return filters;
}

void Prepare(QFileDialog& dialog, bool save, const FileDialog::Request& request) {
    dialog.setWindowTitle(qt::ToQString(request.title));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Not the open dialog's rule for the save dialog too: a save asks for a new name as often as
    // for an old one, and a dialog that took only existing files could never write the first save.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A folder that does not exist leaves the dialog in its own default folder.
    if (!request.folder.empty() && IsFolder(request.folder)) {
        dialog.setDirectory(QString::fromStdString(ToHostPath(request.folder)));
    }
    const QStringList filters = NameFilters(FileDialog::FileTypes(request));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[FileDialog::SelectedType(request)]);
    if (!request.fileName.empty()) dialog.selectFile(qt::ToQString(request.fileName));
}

/// The labels as the dialog shows them, without the patterns it matches by.
Text LabelOf(const QString& filter) {
    const qsizetype patterns = filter.lastIndexOf(QStringLiteral(" ("));
    return qt::FromQString(patterns < 0 ? filter : filter.left(patterns));
}

FileDialogQuestion Shown(const QFileDialog& dialog, bool save, const FileDialog::Request& request) {
    FileDialogQuestion shown{save, request};
    shown.folder = AsFolder(FromHostPath(dialog.directory().absolutePath().toStdString()));
    for (const QString& filter : dialog.nameFilters()) shown.typeLabels.push_back(LabelOf(filter));
    // The chosen entry comes back as shown, which may be without its patterns.
    const QString chosen = dialog.selectedNameFilter();
    shown.shownType = static_cast<int>(dialog.nameFilters().indexOf(chosen));
    for (std::size_t i = 0; i < shown.typeLabels.size(); ++i) {
        if (shown.typeLabels[i] == qt::FromQString(chosen)) shown.shownType = static_cast<int>(i);
    }
    return shown;
}

Text Run(bool save, const FileDialog::Request& request) {
    qt::EnsureApplication();
    QFileDialog dialog(QApplication::activeWindow());
    Prepare(dialog, save, request);
    dialog.setWindowModality(Qt::ApplicationModal);
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int) {
        finished = true;
        qt::Wake();
    });
    const FileDialogQuestion asked = Shown(dialog, save, request);
    const Question question{Asked::FileDialog, nullptr, &asked};
    OpenDialog open{&dialog, save, std::nullopt};
    const ScopedValue current{openDialog, &open};
    dialog.open();
    while (!finished) WaitUntil(kNoDeadline, &question);
    if (dialog.result() != QDialog::Accepted) return {};
    if (open.answer) return *open.answer;
    if (dialog.selectedFiles().isEmpty()) return {};
    return FromHostPath(dialog.selectedFiles().first().toStdString());
}

FileDialog::Request RequestOf(TextView title, TextView folder, TextView fileName, int filterIndex, TextView typeName1,
                              TextView extension1, TextView typeName2, TextView extension2, TextView typeName3,
                              TextView extension3) {
    return {Text{title},      Text{folder},    Text{fileName},   filterIndex,     Text{typeName1},
            Text{extension1}, Text{typeName2}, Text{extension2}, Text{typeName3}, Text{extension3}};
}

}  // namespace

namespace FileDialog {

std::vector<FileType> FileTypes(const Request& request) {
    std::vector<FileType> types{{u"すべてのﾌｧｲﾙ (*.*)", u"*.*"}};
    const auto add = [&types](TextView name, TextView extension) {
        types.push_back({Concat(name, u" (*.", extension, u")"), Concat(u"*.", extension)});
    };
    const int given = !request.typeName3.empty() ? 3 : !request.typeName2.empty() ? 2 : 1;
    add(request.typeName1, request.extension1);
    if (given >= 2) add(request.typeName2, request.extension2);
    if (given >= 3) add(request.typeName3, request.extension3);
    return types;
}

int SelectedType(const Request& request) {
    const int entries = static_cast<int>(FileTypes(request).size());
    if (request.filterIndex < 1 || request.filterIndex > entries) return 0;
    return request.filterIndex - 1;
}

Text LoadFileDialog(TextView title, TextView folder, TextView fileName, int filterIndex, TextView typeName1,
                    TextView extension1, TextView typeName2, TextView extension2, TextView typeName3,
                    TextView extension3) {
    return Run(false, RequestOf(title, folder, fileName, filterIndex, typeName1, extension1, typeName2, extension2,
                                typeName3, extension3));
}

Text SaveFileDialog(TextView title, TextView folder, TextView fileName, int filterIndex, TextView typeName1,
                    TextView extension1, TextView typeName2, TextView extension2, TextView typeName3,
                    TextView extension3) {
    return Run(true, RequestOf(title, folder, fileName, filterIndex, typeName1, extension1, typeName2, extension2,
                               typeName3, extension3));
}

}  // namespace FileDialog

namespace Simulate {
bool AnswerFileDialog(TextView path) {
    if (openDialog == nullptr) return false;
    QFileDialog& dialog = *openDialog->dialog;
    if (path.empty()) {
        dialog.reject();
        return true;
    }
    // What the desktop's dialog would refuse, it refuses here too, and stays open.
    const bool acceptable = openDialog->save ? IsFolder(FolderOf(path)) : IsFile(path);
    if (!acceptable) return false;
    openDialog->answer = FromHostPath(ToHostPath(path));
    // Through the base, where it is public.
    static_cast<QDialog&>(dialog).done(QDialog::Accepted);
    return true;
}
}  // namespace Simulate

}  // namespace qel
