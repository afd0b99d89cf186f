// lumo-viewer: the viewer program.
#include "platform/FreedMemoryReuse.h"
#include "shell/StartUp.h"

int main(int argc, char **argv)
{
    lumo::keepFreedMemoryForReuse();
    return lumo::runViewer(argc, argv);
}
