#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class QIODevice;

/// The CRC-32 that an archive claims for each entry, by position.
using ClaimedChecksums = std::vector<std::optional<quint32>>;

/// What libarchive does not look at in RAR 5: it would hand over ciphertext, or a damaged stored entry, as the content.
/// Throws `FormatError` when anything is encrypted, and for what is no RAR archive. Empty for the older format.
ClaimedChecksums ReadRar5Checksums(QIODevice& archive);
