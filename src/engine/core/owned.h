#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

// A handle of a C library, with the function that frees it: `Owned<CURL, curl_easy_cleanup>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
