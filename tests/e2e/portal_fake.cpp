// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop portal with global shortcuts only, for tests: binds what it is given (or, with
// "empty", answers success and binds nothing, as some backends do), writes each bound shortcut
// to stdout as "bind ID|DESCRIPTION|TRIGGER", and fires Activated for the id given to
// org.fusenpad97.FakePortal.Trigger on /test.   portal_fake bind|empty
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>
#include <cstdio>

struct Entry {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(Entry)
using Entries = QList<Entry>;

// Written as the D-Bus structure (sa{sv}); operator>> has to read the fields in this same order.
QDBusArgument& operator<<(QDBusArgument& arg, const Entry& e)
{
    arg.beginStructure();
    arg << e.id << e.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, Entry& e)
{
    arg.beginStructure();
    arg >> e.id >> e.properties;
    arg.endStructure();
    return arg;
}

class Shortcuts : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit Shortcuts(bool bind)
        : m_bind(bind)
    {
    }
    uint version() const { return 1; }
    QString m_session;

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options)
    {
        // One session is kept at a time: a second call replaces the handle, and BindShortcuts then
        // refuses the earlier one.
        m_session = Path("session", options.value(QStringLiteral("session_handle_token")).toString());
        return Respond(options, { { QStringLiteral("session_handle"), m_session } });
    }
    QDBusObjectPath BindShortcuts(
        const QDBusObjectPath& session, const QList<Entry>& shortcuts, const QString&, const QVariantMap& options)
    {
        // A handle that is not the current session's gets a non-zero response and an empty result
        // map, and nothing is printed.
        if (session.path() != m_session)
            return Respond(options, {}, 2);
        for (const Entry& e : shortcuts)
            std::printf("bind %s|%s|%s\n", qPrintable(e.id),
                qPrintable(e.properties.value(QStringLiteral("description")).toString()),
                qPrintable(e.properties.value(QStringLiteral("preferred_trigger")).toString()));
        // Stdout to a pipe is buffered in blocks, so without the flush a waiting test would not
        // see the lines.
        std::fflush(stdout);
        return Respond(options, { { QStringLiteral("shortcuts"), QVariant::fromValue(m_bind ? shortcuts : Entries()) } });
    }

signals:
    void Activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options);

private:
    QString Path(const char* kind, const QString& token) const
    {
        // Works only while a D-Bus call is being handled, as message() is that call. A sender
        // ":1.42" becomes "1_42", so kind "request" with token "t" gives ".../request/1_42/t".
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/%1/%2/%3").arg(QLatin1String(kind), sender, token);
    }
    // The request's Response comes after the call's reply, as with the real portal.
    QDBusObjectPath Respond(const QVariantMap& options, const QVariantMap& results, uint response = 0)
    {
        const QString request = Path("request", options.value(QStringLiteral("handle_token")).toString());
        // The lambda copies its values because the call's arguments are gone when the timer fires.
        QTimer::singleShot(20, this, [request, results, response] {
            QDBusMessage signal = QDBusMessage::createSignal(
                request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            QDBusConnection::sessionBus().send(signal);
        });
        return QDBusObjectPath(request);
    }
    bool m_bind;
};

class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fusenpad97.FakePortal")
public:
    explicit Control(Shortcuts* portal)
        : m_portal(portal)
    {
    }
public slots:
    void Trigger(const QString& id)
    {
        // The emitted signal reaches the bus because the portal object is registered with
        // ExportAllSignals.
        emit m_portal->Activated(QDBusObjectPath(m_portal->m_session), id, 0, {});
    }

private:
    Shortcuts* m_portal;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both types must be known to QtDBus before a call can carry the shortcut list.
    qDBusRegisterMetaType<Entry>();
    qDBusRegisterMetaType<Entries>();
    Shortcuts portal(argc > 1 && QByteArray(argv[1]) == "bind");
    Control control(&portal);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The objects are registered before the name, so a client that waits for the name finds them
    // in place.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties)
        || !bus.registerObject(QStringLiteral("/test"), &control, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("portal_fake: cannot take the portal's name\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}

#include "portal_fake.moc"
