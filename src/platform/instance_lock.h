#pragma once
// Marks a running copy of the program. The mark is a kernel lock (flock) on a file in a
// folder of this user alone, so it never goes stale: the kernel drops it with the process,
// whatever the file holds. Beside it the holder listens for a refused copy's requests (to come
// to the front, and what the refused start was asked to do).

#include <QByteArray>
#include <QString>

#include <chrono>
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

    // Holder: runs on every request of a refused copy, with its bytes; true when it carries it out.
    void onRequest(std::function<bool(const QByteArray&)> handle);
    // Holder: why refused copies cannot reach it (said once by the caller); empty when they can.
    const QString& channelProblem() const { return m_channelProblem; }

    enum class Delivery {
        Taken,      // the holder read it and carries it out
        NotTaken,   // no holder listens: it is on its way out, or not listening yet
        NoAnswer,   // the holder did not answer in time
        NoChannel,  // too long to pass, or the holder cannot be reached from here at all
    };
    // Refused copy: hands the holder a request and waits for its answer, at most answerWait.
    Delivery sendToHolder(const QByteArray& request,
                          std::chrono::milliseconds answerWait = std::chrono::milliseconds(5000)) const;

    // Requests read in one turn of the event loop: a flood of them must not keep it from the rest.
    static constexpr int kRequestsPerTurn = 8;

private:
    void listen();
    void serve(int most, bool closing);
    QString socketPath() const;

    QString m_name;
    QString m_path;
    int m_fd = -1;
    int m_socket = -1;
    bool m_held = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<bool(const QByteArray&)> m_handle;
    QString m_channelProblem;
};
