#pragma once
// A test CA and a server certificate for 127.0.0.1, ::1 and "localhost",
// made fresh at test time; the CA file is what a client adds to its trust.
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace localop {

class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    const std::string& caFile() const { return caFile_; }
    const std::string& certFile() const { return certFile_; }
    const std::string& keyFile() const { return keyFile_; }
    const std::string& caPem() const { return caPem_; }
    // Server-side TLS context holding the certificate chain and key.
    SSL_CTX* serverContext() const { return ctx_; }

private:
    std::string dir_, caFile_, certFile_, keyFile_, caPem_;
    SSL_CTX* ctx_ = nullptr;
};

}  // namespace localop
