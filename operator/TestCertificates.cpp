/*
 * Makes a throwaway CA and a server certificate signed by it, writes them as PEM files into a new
 * temporary folder and loads the server's pair into a TLS context. The constructor does all the
 * work in order: folder, keys, CA, server certificate, files, context. The destructor removes the
 * folder, so the paths handed out hold no longer than the object.
 */
#include "operator/TestCertificates.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace localop {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void fail(const char* what) { throw std::runtime_error(std::string("test certificates: ") + what); }

// The "hash" and "keyid" values are worked out from the certificates in `ctx`: the subject's
// public key must be set by then, and the issuer must already carry its own key identifier.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) fail("extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext() put a copy into the certificate, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

// A null `issuer` makes a self-signed CA, and `issuerKey` must then be the certificate's own key.
// Otherwise the result is a server certificate signed by `issuer`.
Cert makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Cert cert(X509_new());
    // Versions count from 0, so 2 means X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, which tolerates a client clock that is slightly behind, until a day
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert.get();
    if (!issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the address they dialled against these names, so a further host or address
        // for the tests must be added here.
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    // Signed last, because the signature covers all fields and extensions set above.
    if (X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) fail("sign");
    return cert;
}

std::string pemOf(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // `data` points into the BIO's own memory, so it is copied before the BIO is freed.
    std::string out(data, size_t(n));
    BIO_free(bio);
    return out;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    if (!f) fail("write");
}

}  // namespace

TestCertificates::TestCertificates() {
    // Shared by all objects in the process, so certificates made by one test run differ in serial:
    // the first object takes 1000 and 1001.
    static std::atomic<long> serial{1000};
    std::string tmpl = (std::filesystem::temp_directory_path() / "hallcerts-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's, hence the writable buffer.
    if (!::mkdtemp(tmpl.data())) fail("temp folder");
    dir_ = tmpl;
    caFile_ = dir_ + "/ca.pem";
    certFile_ = dir_ + "/server.pem";
    keyFile_ = dir_ + "/server.key";

    Key caKey(EVP_EC_gen("P-256"));
    Key serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) fail("key");
    Cert ca = makeCert(caKey.get(), "Hall Test CA", nullptr, caKey.get(), serial++);
    Cert server = makeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), serial++);

    caPem_ = pemOf(ca.get());
    writeFile(caFile_, caPem_);
    // The server's own certificate must come first: the chain loader below takes the first one as
    // the leaf and the rest as its chain.
    writeFile(certFile_, pemOf(server.get()) + caPem_);
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher is given, so the key is written unencrypted and can be loaded without a password.
    PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    writeFile(keyFile_, std::string(data, size_t(n)));
    BIO_free(bio);

    ctx_ = SSL_CTX_new(TLS_server_method());
    // The certificate goes in before the key, so that OpenSSL checks the key against it. The
    // context keeps its own reference to the key, which lets `serverKey` go at the end of the
    // constructor.
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, certFile_.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx_, serverKey.get()) != 1)
        fail("server context");
}

TestCertificates::~TestCertificates() {
    SSL_CTX_free(ctx_);
    std::error_code ec;
    // With `ec` a failed removal is ignored, where the other overload would throw out of a
    // destructor.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace localop
