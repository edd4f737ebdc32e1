// The program's entry: one App per process. The exit status is 2 after an invalid argument,
// else 0.

#include <new>

#include "app/app.h"

int main(int argc, char** argv)
{
    vorn::App* app = new (std::nothrow) vorn::App();
    if (!app)
        return 0;
    const bool started = app->initialize(argc, argv);
    app->showStartupMessages();
    if (started)
        app->run();
    app->shutdown();
    const int status = app->exitStatus();
    delete app;
    return status;
}
