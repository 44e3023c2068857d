#pragma once
// A small HTTPS server on 127.0.0.1 (a free port) on its own thread, one connection at a time,
// answering every request with "200 OK" (or with the whole answer a test gives it). Its certificate is made
// when the server starts (a new key, valid from yesterday for a year, for the address 127.0.0.1) and written
// to a PEM file that the client under test is told to trust. A plain HTTP request to it fails, as it would on
// a server that only speaks TLS.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/sdl/LoopbackSocket.h"

namespace tavik::test {

class LocalTlsServer {
public:
    explicit LocalTlsServer(const std::filesystem::path& certificateFile,
                            std::string answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: "
                                                 "text/plain\r\nContent-Length: 2\r\n\r\nok")
        : certificateFile_(certificateFile), answer_(std::move(answer)) {
        makeCertificate();
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);
        fd_ = boundLoopbackSocket(port_);
        listen(fd_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalTlsServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    LocalTlsServer(const LocalTlsServer&) = delete;
    LocalTlsServer& operator=(const LocalTlsServer&) = delete;

    int port() const { return port_; }
    int handshakes() const { return handshakes_; }
    int connections() const { return connections_; }

private:
    void makeCertificate() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The field counts from zero, so 2 means X.509 version 3, the version that allows
        // extensions.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -24L * 3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 365L * 24 * 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert_, cert_, nullptr, nullptr, 0);
        // Clients match an IP address against the subject alternative name, and CA:TRUE lets the
        // certificate be its own trust root.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            X509_add_ext(cert_, ext, -1);
            // X509_add_ext stored a copy, so this one is still ours to free.
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(cert_, key_, EVP_sha256());
        if (FILE* f = std::fopen(certificateFile_.c_str(), "w")) {
            PEM_write_X509(f, cert_);
            std::fclose(f);
        }
    }

    void serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            ++connections_;
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, c);
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
                std::string request;
                char buf[2048];
                while (request.find("\r\n\r\n") == std::string::npos) {
                    int n = SSL_read(ssl, buf, sizeof buf);
                    if (n <= 0) break;
                    request.append(buf, static_cast<std::size_t>(n));
                }
                SSL_write(ssl, answer_.data(), static_cast<int>(answer_.size()));
                SSL_shutdown(ssl);
            }
            ERR_clear_error();
            SSL_free(ssl);
            close(c);
        }
    }

    std::filesystem::path certificateFile_;
    std::string answer_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> handshakes_{0};
    std::thread thread_;
};

} // namespace tavik::test
