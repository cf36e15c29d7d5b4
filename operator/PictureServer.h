#pragma once
// The operator's picture server as the uploader meets it: reads the head up to
// ";" ("@name|uid|token|size;"), then the byte count it names, and answers
// `reply` and closes. A silent one reads and never answers; a dropping one
// resets the connection once it has the bytes. With certificates it speaks TLS.
#include <mutex>
#include <string>
#include <vector>

#include "operator/PeerSocket.h"
#include "operator/TestCertificates.h"

namespace localop {

class PictureServer : public PeerServer {
public:
    enum class Mode { Answer, Silent, Drop };

    explicit PictureServer(std::string reply, const TestCertificates* tls = nullptr, Mode mode = Mode::Answer);
    ~PictureServer() override;

    std::string url(const char* scheme = "http") const;
    std::vector<std::string> heads();
    std::vector<Bytes> bodies();

protected:
    void serve(Connection& c) override;

private:
    std::string reply_;
    const TestCertificates* tls_;
    Mode mode_;
    std::mutex mutex_;
    std::vector<std::string> heads_;
    std::vector<Bytes> bodies_;
};

}  // namespace localop
