#pragma once

#include <QByteArray>

#include <span>
#include <string_view>

/// One reader of bytes that come from outside the program: a player's game, a package, a server, a settings file.
/// `Read` hands the bytes to it as the program would. The errors that the reader announces are caught; anything else
/// (another exception, a crash, a sanitizer's report) is a fault.
struct FuzzReader
{
    const char* Name;
    void (*Read)(const QByteArray& bytes);
};

std::span<const FuzzReader> FuzzReaders();
/// Null when there is none of that name.
const FuzzReader* FindFuzzReader(std::string_view name);

/// Makes the scratch program folder that the readers of files use. Needs a QGuiApplication for the HTML view.
void PrepareFuzzReaders();

/// Hands the bytes to the reader, and lets pass only the errors that readers announce.
void RunFuzzReader(const FuzzReader& reader, const QByteArray& bytes);
