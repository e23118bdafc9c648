/*
 * Hands the whole run to Program::Main, which does not return.
 */
#include "VeldraModInstaller/app/Program.h"

int main(int argc, char** argv)
{
    Program::Main(argc, argv);
}
