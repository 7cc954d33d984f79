// A lock file beside an open variant (".~lock.NAME#"), so that a second
// copy of the program opening the same file can say who holds it. It is a
// note, not a lock the system enforces: the second copy may open the file
// anyway. A lock whose program ended without removing it (killed, a
// crash) is recognised on the same computer and taken over.
#pragma once

#include <string>

class VariantLock {
public:
    VariantLock() = default;
    ~VariantLock() { release(); }
    VariantLock(const VariantLock&) = delete;
    VariantLock& operator=(const VariantLock&) = delete;

    // Who else holds the variant, in Russian ("root на компьютере pc,
    // с 17.05.2024 12:30"); "" when no other running copy does.
    static std::string holder(const std::string& variantPath);
    // The lock file of the path.
    static std::string lockPath(const std::string& variantPath);

    // This copy holds the variant now; the lock of the one held before is
    // removed. Where no lock can be written (a folder closed to writing)
    // there is none.
    void take(const std::string& variantPath);
    void release();

private:
    std::string lock_; // the lock file written, "" for none
};
