#pragma once
// Secrets (push tokens, campaign data, kit keys) never reach a log line or an
// error report in clear: lines carry this stand-in, which tells two values
// apart without giving either away.
#include <string>

// "<empty>" or "<N chars #" + the first 8 hex digits of the SHA-256 + ">".
std::string redactSecret(const std::string& secret);
