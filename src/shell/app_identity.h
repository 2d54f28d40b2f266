#pragma once

class QIcon;

namespace optica {

// The program's icon for its windows: the renderings compiled into the program,
// at the sizes a window frame or a task switcher shows, so that the window has
// its icon with no installation and no theme look-up.
QIcon AppIcon();

// Names the application to the desktop: name, display name, version, desktop
// file name (which ties the windows to the menu entry) and icon. Call it once
// the QApplication exists.
void SetApplicationIdentity();

}  // namespace optica
