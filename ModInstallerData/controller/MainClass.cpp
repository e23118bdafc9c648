#include "ModInstallerData/controller/MainClass.h"
