// The program's entry: one App per process; the exit status is always 0.

#include <new>

#include "app/app.h"

int main(int argc, char** argv)
{
    vorn::App* app = new (std::nothrow) vorn::App();
    if (!app)
        return 0;
    if (app->initialize(argc, argv))
        app->run();
    app->shutdown();
    delete app;
    return 0;
}
