#include "plat/MainWindow.h"

namespace plat
{

namespace
{
Window* g_mainWindow = nullptr;
}

Window* MainWindow()
{
    return g_mainWindow;
}

void SetMainWindow(Window* window)
{
    g_mainWindow = window;
}

} // namespace plat
