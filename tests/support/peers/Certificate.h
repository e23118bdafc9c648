#pragma once

#include "tests/support/TestFolder.h"

/// A new self-signed certificate for 127.0.0.1, with its key, as PEM files.
class Certificate
{
public:
    Certificate();

    QString File() const { return folder.Path("certificate.pem"); }
    QString KeyFile() const { return folder.Path("key.pem"); }

    /// From now on this process, and those it starts, trust this certificate and no other.
    void TrustOnlyThis() const;

    /// The one that the peers present. Starting a peer makes it the trusted one.
    static const Certificate& OfPeers();

private:
    TestFolder folder;
};
