// Lists the visible top-level windows of the Windows session it runs in, one a
// line: the caption in UTF-8, the client area's screen position and size, and
// the path of the program that owns the window, tab-separated. The Windows tests run it under wine
// beside optica.exe to read what the window manager of the X server cannot tell: the exact caption
// and the client area as Windows sees it (optica's menu bar included, since Qt draws its menu bar
// inside the client area).
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::wstring ProgramOf(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) {
        return {};
    }
    std::wstring path(MAX_PATH, L'\0');
    auto size = DWORD(path.size());
    path.resize(QueryFullProcessImageNameW(process, 0, path.data(), &size) ? size : 0);
    CloseHandle(process);
    return path;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    std::wstring caption(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    caption.resize(size_t(GetWindowTextW(window, caption.data(), int(caption.size()))));
    RECT client{};
    POINT origin{0, 0};
    if (caption.empty() || !GetClientRect(window, &client) || !ClientToScreen(window, &origin)) {
        return TRUE;
    }
    std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%s\n", Utf8(caption).c_str(), origin.x, origin.y,
                client.right - client.left, client.bottom - client.top,
                Utf8(ProgramOf(window)).c_str());
    return TRUE;
}

}  // namespace

int main()
{
    EnumWindows(PrintWindow, 0);
    return 0;
}
