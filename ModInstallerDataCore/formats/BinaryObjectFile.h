#pragma once

#include "ModInstallerDataCore/formats/BinaryObject.h"

class QIODevice;

/// A game file of hashed objects ("nbVK"). Reading and writing an unchanged file gives the same bytes.
class BinaryObjectFile
{
public:
    BinaryObject Root;

    /// Throws `FormatError`.
    void Deserialize(QByteArrayView bytes);
    void Deserialize(QIODevice& stream);

    QByteArray Serialize() const;
};
