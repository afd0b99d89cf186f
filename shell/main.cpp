// lumo-viewer: the viewer program.
#include "shell/StartUp.h"

int main(int argc, char **argv)
{
    return lumo::runViewer(argc, argv);
}
