#pragma once

#include "tests/support/TestFolder.h"

/// Writes the program folder's "bin/Installation.xml" with these elements and no others.
void WriteInstallation(const TestFolder& program, const QMap<QString, QString>& elements);
