#pragma once

// Base of a class that has one process-wide object: `class Mailbox : public Singleton<Mailbox>`.
// The object is built, without arguments, by the first call from any thread (concurrent first callers
// wait for that one construction) and destroyed once, after main returns.
template <typename T>
class Singleton {
public:
    static T& getInstance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(Singleton const&) = delete;
    Singleton& operator=(Singleton const&) = delete;
};
