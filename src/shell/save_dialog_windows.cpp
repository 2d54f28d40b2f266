#include "shell/save_dialog.h"

#include <windows.h>

#include <commdlg.h>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>
#include <string>

namespace optica {

// Windows' own save dialog, which speaks the system's language (Catalan on a
// Catalan Windows) and which the static Qt for Windows is built without.
QString AskSavePath(QWidget& parent, const SaveRequest& request)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const std::wstring initialDir = QDir::toNativeSeparators(folder).toStdWString();
    const std::wstring title = request.title.toStdWString();
    const std::wstring suffix = request.suffix.toStdWString();
    // Pairs of a name and its pattern, each ending in a NUL, then one more.
    std::wstring filter = request.filter.toStdWString();
    filter += L'\0';
    filter += L"*." + suffix;
    filter += L'\0';
    filter += L'\0';

    std::wstring file = request.fileName.toStdWString();
    file.resize(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = reinterpret_cast<HWND>(parent.window()->winId());
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = initialDir.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = suffix.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (GetSaveFileNameW(&dialog) == 0) {
        return {};
    }
    return QDir::fromNativeSeparators(QString::fromWCharArray(file.c_str()));
}

}  // namespace optica
