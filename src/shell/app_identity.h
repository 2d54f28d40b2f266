#pragma once

class QIcon;

namespace optica {

// The program's icon: the installed theme's, or else the drawing compiled into
// the program, so that the window has its icon before any installation.
QIcon AppIcon();

// Names the application to the desktop: name, display name, version, desktop
// file name (which ties the windows to the menu entry) and icon. Call it once
// the QApplication exists.
void SetApplicationIdentity();

}  // namespace optica
