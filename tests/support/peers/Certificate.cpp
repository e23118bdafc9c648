/*
 * Has the openssl command write a key and its certificate into a test folder, and makes TLS
 * clients trust it through the environment.
 */
#include "tests/support/peers/Certificate.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QProcess>

Certificate::Certificate()
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", KeyFile(), "-out", File()});
    if (!openssl.waitForFinished(-1) || openssl.exitCode() != 0)
        throw IoError("openssl made no certificate: " + openssl.readAllStandardError());
}

void Certificate::TrustOnlyThis() const
{
    qputenv("SSL_CERT_FILE", QFile::encodeName(File()));
    // Keeps requests to the loopback address from going through a proxy.
    qputenv("no_proxy", "127.0.0.1");
}

const Certificate& Certificate::OfPeers()
{
    // Made on the first call and then shared, so all peers present the same certificate.
    static const Certificate certificate;
    return certificate;
}
