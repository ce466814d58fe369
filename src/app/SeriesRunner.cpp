/*
 * Plays a run of matches either in this process or across forked workers that send results back
 * through pipes. A result is turned to bytes and back by one shared field walk, templated on the
 * archive that writes or reads. The parent polls the pipes, collects whole frames into slots by
 * match index, and calls the callback only while the next index in order is filled. Workers share
 * no memory with the parent after the fork, so the pipe is their one way back. Pipes are closed
 * before their workers are waited for.
 */
#include "app/SeriesRunner.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

namespace fb::app {

namespace {

// The seed depends only on the match index, not on which worker plays it: first seed 10 and index
// 3 give 13 for any number of jobs.
sim::MatchConfig configFor(const sim::MatchConfig& first, int index) {
    sim::MatchConfig c = first;
    c.seed = first.seed + static_cast<std::uint64_t>(index);
    return c;
}

// Writes or reads every field of a result in one order, so the two directions cannot drift.
class Writer {
public:
    std::string bytes;
    template <class T> void number(T& v) {
        static_assert(std::is_arithmetic_v<T>);
        const auto* p = reinterpret_cast<const char*>(&v);
        bytes.append(p, sizeof v);
    }
    void text(std::string& s) {
        std::uint64_t n = s.size();
        number(n);
        bytes += s;
    }
};

// Mirrors Writer over borrowed bytes, which must outlive it. Once a read fails, ok stays false and
// later reads leave their targets alone, so the caller checks finished() once at the end.
class Reader {
public:
    explicit Reader(std::string_view b) : bytes_(b) {}
    bool ok = true;
    template <class T> void number(T& v) {
        static_assert(std::is_arithmetic_v<T>);
        if (!take(sizeof v)) {
            return;
        }
        // take() has already moved at_ past the value, so its bytes start sizeof v back.
        std::memcpy(&v, bytes_.data() + at_ - sizeof v, sizeof v);
    }
    void text(std::string& s) {
        std::uint64_t n = 0;
        number(n);
        // The length is compared as 64 bits before the cast, so an oversized value is refused
        // before it can be narrowed.
        if (ok && n <= bytes_.size() - at_ && take(static_cast<std::size_t>(n))) {
            s.assign(bytes_.data() + at_ - n, static_cast<std::size_t>(n));
        } else {
            ok = false;
        }
    }
    // Leftover bytes count as failure too: a frame must be used up exactly.
    bool finished() const { return ok && at_ == bytes_.size(); }

private:
    bool take(std::size_t n) {
        if (!ok || bytes_.size() - at_ < n) {
            ok = false;
            return false;
        }
        at_ += n;
        return true;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

template <class Archive, class T, std::size_t N> void numbers(Archive& a, std::array<T, N>& v) {
    for (T& x : v) {
        a.number(x);
    }
}

// The order of these calls is the wire format, in raw host byte order, so it suits only processes
// of the same build. A field added to MatchResult has to be added here or it is lost between
// processes.
template <class Archive> void visit(Archive& a, sim::MatchResult& r) {
    a.number(r.seed);
    a.number(r.userRow);
    a.number(r.comRow);
    a.number(r.userLevel);
    a.number(r.comLevel);
    a.text(r.userName);
    a.text(r.comName);
    a.number(r.userScore);
    a.number(r.comScore);
    std::uint64_t periods = r.periodPoints.size();
    a.number(periods);
    // When reading, this makes room for the elements about to be filled; the cap keeps a damaged
    // count from asking for huge memory. Writing applies the same cap, so a count of 1500 is
    // followed by 1000 entries in both directions.
    r.periodPoints.resize(static_cast<std::size_t>(std::min<std::uint64_t>(periods, 1000)));
    for (auto& p : r.periodPoints) {
        numbers(a, p);
    }
    for (std::string& s : r.userStats) {
        a.text(s);
    }
    for (std::string& s : r.comStats) {
        a.text(s);
    }
    numbers(a, r.userCounts);
    numbers(a, r.comCounts);
    a.number(r.userPassTotal);
    a.number(r.comPassTotal);
    for (auto* v : {&r.madeFreeThrows, &r.madeTwos, &r.madeThrees, &r.freeThrowAttempts, &r.threeAttempts,
                    &r.layupAttempts, &r.madeLayups}) {
        numbers(a, *v);
    }
    a.number(r.tipWinner);
    a.number(r.over);
    a.number(r.stuck);
    a.text(r.stuckReport);
    std::uint64_t failures = r.invariantFailures.size();
    a.number(failures);
    r.invariantFailures.resize(static_cast<std::size_t>(std::min<std::uint64_t>(failures, 1000)));
    for (std::string& s : r.invariantFailures) {
        a.text(s);
    }
    a.number(r.gameSeconds);
    a.number(r.fixedSteps);
}

// A pipe may accept only part of a large buffer, so the rest is sent from where the last write
// ended. An interrupted call is retried.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker plays matches worker, worker + jobs, ... and hands each back as a frame: its index,
// its length, its bytes.
[[noreturn]] void runWorker(const sim::MatchConfig& first, int matches, int jobs, int worker, int fd) {
    // With 8 matches and 3 jobs, worker 1 plays 1, 4 and 7. Striding keeps neighbouring matches on
    // different workers, so results arrive roughly in the order they are reported.
    for (int i = worker; i < matches; i += jobs) {
        const std::string body = SeriesRunner::encode(sim::MatchRunner::play(configFor(first, i)));
        std::uint32_t head[2] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(body.size())};
        std::string frame(reinterpret_cast<const char*>(head), sizeof head);
        if (!writeAll(fd, frame + body)) {
            ::_exit(1);
        }
    }
    ::close(fd);
    // No destructors, no exit handlers: the parent's open files and saved progress are its own.
    ::_exit(0);
}

// The parent's view of one child: fd is the read end, -1 once closed, and pending holds bytes not
// yet making a whole frame.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

// Takes every whole frame off the front of a worker's pending bytes.
bool takeFrames(Worker& w, std::vector<std::optional<sim::MatchResult>>& results) {
    constexpr std::size_t kHead = 2 * sizeof(std::uint32_t);
    while (w.pending.size() >= kHead) {
        std::uint32_t head[2];
        std::memcpy(head, w.pending.data(), kHead);
        // Reads split frames anywhere. A 500-byte body needs 508 pending bytes; with fewer, the
        // frame waits for the next read.
        if (w.pending.size() < kHead + head[1]) {
            break;
        }
        sim::MatchResult r;
        // The index picks a slot in results, so it is checked before use.
        if (head[0] >= results.size() ||
            !SeriesRunner::decode(std::string_view(w.pending).substr(kHead, head[1]), r)) {
            return false;
        }
        results[head[0]] = std::move(r);
        w.pending.erase(0, kHead + head[1]);
    }
    return true;
}

} // namespace

std::string SeriesRunner::encode(const sim::MatchResult& result) {
    Writer w;
    // visit() takes a mutable result because reading fills it, hence the copy.
    sim::MatchResult copy = result;
    visit(w, copy);
    return w.bytes;
}

// Fills a local first, so the caller's result is unchanged on failure.
bool SeriesRunner::decode(std::string_view bytes, sim::MatchResult& result) {
    Reader r(bytes);
    sim::MatchResult out;
    visit(r, out);
    if (!r.finished()) {
        return false;
    }
    result = std::move(out);
    return true;
}

int SeriesRunner::defaultJobs() {
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

bool SeriesRunner::play(const sim::MatchConfig& first, int matches, int jobs, const OnResult& onResult,
                        std::string& error) {
    // Never more workers than matches: 8 jobs for 3 matches become 3. Zero matches give one job,
    // an empty loop and true.
    jobs = std::clamp(jobs, 1, std::max(1, matches));
    if (jobs == 1) {
        for (int i = 0; i < matches; ++i) {
            onResult(i, sim::MatchRunner::play(configFor(first, i)));
        }
        return true;
    }
    // Anything buffered would be written again by every worker that inherits it.
    std::fflush(nullptr);
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    for (int k = 0; k < jobs; ++k) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            error = std::string("cannot open a pipe: ") + std::strerror(errno);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            // Read ends inherited from earlier workers are closed, or a pipe would still have a
            // reader after the parent closed its own end.
            for (int j = 0; j < k; ++j) {
                ::close(workers[static_cast<std::size_t>(j)].fd);
            }
            runWorker(first, matches, jobs, k, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        if (pid < 0) {
            ::close(pipeFds[0]);
            error = std::string("cannot start a process: ") + std::strerror(errno);
            break;
        }
        // The parent has closed its write end by now; holding it would keep read() from ever
        // reporting the end of the stream.
        workers[static_cast<std::size_t>(k)] = {pid, pipeFds[0], {}};
    }

    std::vector<std::optional<sim::MatchResult>> results(static_cast<std::size_t>(matches));
    int next = 0;
    bool garbled = false;
    char buf[1 << 16];
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers) {
            if (w.fd >= 0) {
                fds.push_back({w.fd, POLLIN, 0});
                owners.push_back(&w);
            }
        }
        if (fds.empty()) {
            break;
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::string("cannot wait for the workers: ") + std::strerror(errno);
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A worker that has exited may show only POLLHUP, so that too leads to read(), whose 0
            // retires the pipe.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            Worker& w = *owners[i];
            const ssize_t n = ::read(w.fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            w.pending.append(buf, static_cast<std::size_t>(n));
            // After one garbled frame no further frames are taken from any worker, but the pipes
            // are still drained so that workers do not block on a full one.
            garbled = garbled || !takeFrames(w, results);
        }
        // If match 2 arrives before match 1 it waits in its slot; match 1 then releases both. The
        // reset frees each result once reported.
        while (next < matches && results[static_cast<std::size_t>(next)]) {
            onResult(next, *results[static_cast<std::size_t>(next)]);
            results[static_cast<std::size_t>(next)].reset();
            ++next;
        }
    }
    // A pipe is still open here only if polling failed. Closing it first makes a worker blocked in
    // write() end, so waitpid() can return.
    for (Worker& w : workers) {
        if (w.fd >= 0) {
            ::close(w.fd);
        }
        if (w.pid > 0) {
            int status = 0;
            while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    // An earlier error is kept, as it is nearer the cause than the shortfall it leads to.
    if (garbled && error.empty()) {
        error = "a worker process handed back a garbled result";
    }
    if (next < matches && error.empty()) {
        error = "a worker process stopped after " + std::to_string(next) + " of " + std::to_string(matches) +
                " matches";
    }
    return error.empty() && next == matches;
}

} // namespace fb::app
