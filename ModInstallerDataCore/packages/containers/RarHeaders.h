#pragma once

class QIODevice;

/// Whether the headers or any entry of a RAR 5 archive are encrypted; false for the older format. libarchive does not
/// tell, and would hand over the ciphertext as the content. Throws `FormatError` for what is no RAR archive.
bool IsEncryptedRar5(QIODevice& archive);
