// A private Xvfb for the tests that show a real window on an X display, ended with the object.
#pragma once
#include <sys/types.h>

#include <string>

namespace vyrex {

class PrivateXServer {
public:
    // Starts Xvfb with one screen of width x height and waits, at most five seconds, until it
    // names its display; display() is "" when Xvfb is not installed or never came up.
    PrivateXServer(int width, int height);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace vyrex
