#pragma once
// Marks a running copy of the program. The mark is a kernel lock (flock) on a file in a
// folder of this user alone, so it never goes stale: the kernel drops it with the process,
// whatever the file holds. Beside it the holder listens for a refused copy's requests (to come
// to the front, and what the refused start was asked to do).

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False only when a live process holds the lock. When no folder of this user can hold a
    // lock at all, the program runs unguarded rather than never.
    bool tryAcquire();
    void release();
    // Holder on its way out: a refused start is told at once that no one will carry out its
    // request, rather than handing it to a copy that no longer reads.
    void stopListening();
    bool held() const { return m_held; }

    // The lock file in use (or the one a refused start found held); empty when there is none.
    const QString& path() const { return m_path; }

    // The longest request that passes; a longer one is not sent.
    static constexpr qsizetype kMaxRequest = 8192;

    // Holder: runs on every request of a refused copy, with its bytes.
    void onRequest(std::function<void(const QByteArray&)> handle);
    // Refused copy: hands the holder a request; does not wait for it to be carried out.
    // False when it could not be handed over (too long, or no holder listens).
    bool sendToHolder(const QByteArray& request) const;

private:
    void listen();
    QString socketPath() const;

    QString m_name;
    QString m_path;
    int m_fd = -1;
    int m_socket = -1;
    bool m_held = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(const QByteArray&)> m_handle;
};
