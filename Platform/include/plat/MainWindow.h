#pragma once

namespace plat
{

class Window;

// The host's main window, the parent of the modules' reports and dialogs; null when the host
// has none (no user interface thread). Set by the host.
Window* MainWindow();
void SetMainWindow(Window* window);

} // namespace plat
