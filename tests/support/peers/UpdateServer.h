#pragma once

#include "tests/support/peers/HttpsServer.h"

/// An update server with nothing to update, until something is published.
class UpdateServer : public HttpsServer
{
public:
    using Files = QMap<QString, QByteArray>;

    UpdateServer();

    /// For "UpdateServer" of the installation's settings.
    QString BaseAddress() const { return Address() + '/'; }

    /// Makes `files`, by their names in the program folder, the current ones of the manifest "MI" or an edition's code.
    /// They come in the archive named after the manifest, such as "MI.zip". The manifest's name is their ModID too.
    void Publish(const QString& manifest, const Files& files);

    /// Serves these bytes as "<name>.zip", with their MD5.
    void ServeArchive(const QString& name, const QByteArray& bytes);
};
