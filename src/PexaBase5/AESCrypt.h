#pragma once
// Payload encryption of the socket sessions: AES-128 under a key made from a
// pass phrase, an encrypted random first block V, CBC chaining that starts
// from V itself, and a stolen-ciphertext tail, so the output is always exactly
// 16 bytes longer than the input (no padding). When the input is a whole
// number of blocks, the last chained block is encrypted a second time.
//
// Key: the pass phrase's UTF-8 bytes, cut to 16 or padded to 16 with the key
// pad byte. Both values are settings that must equal the servers'; the
// repository holds placeholders only. They are taken, in this order, from
// SetKEY / SetKeyPadByte, from the environment (HALL_SOCKET_PASS_PHRASE,
// HALL_SOCKET_KEY_PAD as decimal or 0x hex) when first read, or the
// placeholders. They are never logged.
//
// No shared state apart from those two settings, so any thread may call at
// any time. Encrypt and Decrypt keep one prepared key per direction and
// thread and set up a new one only when the key bytes change: the pass
// phrase is fixed per session, and a key setup costs more than a message.
// First blocks come from OpenSSL's CSPRNG, drawn in batches per thread.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;  // OpenSSL's cipher context

class AESCrypt {
public:
    using Bytes = std::vector<uint8_t>;
    using Block = std::array<uint8_t, 16>;

    static constexpr uint8_t BPOLY = 0x1b;  // reduction byte of the AES field
    static constexpr int32_t BLOCK_LEN = 16;
    static constexpr int32_t BLOCK_SIZE = 16;
    static constexpr int32_t KS_LENGTH = 64;
    static constexpr int32_t FIX_KEY_LEN = 16;

    // The socket pass phrase every caller uses (12 lower-case letters and digits).
    static std::string KEY();
    static void SetKEY(std::string passPhrase);
    static uint8_t KeyPadByte();
    static void SetKeyPadByte(uint8_t pad);
    // The 16 key bytes made from a pass phrase with the current pad byte.
    static Block MakeKey(std::string_view strKey);

    // One prepared key for one direction.
    class aes_ctx {
    public:
        ~aes_ctx();
        aes_ctx(aes_ctx&&) noexcept;
        aes_ctx& operator=(aes_ctx&&) noexcept;
        bool encrypting() const { return n_blk == 17; }

        int32_t n_rnd = 10;
        int32_t n_blk = 17;  // 17 encrypting, 18 decrypting

    private:
        friend class AESCrypt;
        aes_ctx();
        evp_cipher_ctx_st* evp = nullptr;
        Block chainState{};  // where the context's CBC chain stands
    };

    // Null when anything fails (no random bytes, a cipher error).
    static std::optional<Bytes> Encrypt(std::span<const uint8_t> data, std::string_view strKey);
    // Null when data is shorter than 16 bytes or anything fails. A wrong key is
    // not detected: the bytes come out wrong and the record parse fails later.
    static std::optional<Bytes> Decrypt(std::span<const uint8_t> data, std::string_view strKey);

    static std::optional<aes_ctx> EncryptKey(std::string_view strKey);
    static std::optional<aes_ctx> DecryptKey(std::string_view strKey);
    static std::optional<aes_ctx> EncryptKey(const Block& key);
    static std::optional<aes_ctx> DecryptKey(const Block& key);

    // The message format on a prepared key; the first block comes from the
    // system's CSPRNG unless given (tests give it to check the layout).
    static std::optional<Bytes> EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx);
    static std::optional<Bytes> EncryptBuf(std::span<const uint8_t> data, aes_ctx& ctx, const Block& firstBlock);
    static std::optional<Bytes> DecryptBuf(std::span<const uint8_t> data, aes_ctx& ctx);

    // One 16-byte block; in and out may be the same array.
    static bool EncryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx);
    static bool DecryptBlk(const uint8_t* in_blk, uint8_t* out_blk, aes_ctx& ctx);

private:
    static std::optional<aes_ctx> prepare(const Block& key, bool encrypt);
    // This thread's prepared key for `key` in one direction (null when it cannot be made).
    static aes_ctx* keptKey(const Block& key, bool encrypt);
    static void dropKeptKey(bool encrypt);
    // n whole blocks through the context's running chain.
    static bool run(aes_ctx& ctx, const uint8_t* in, uint8_t* out, size_t n);
    // CBC over n whole blocks as if chained from iv; in and out may be the same.
    static bool chain(aes_ctx& ctx, const uint8_t* iv, const uint8_t* in, uint8_t* out, size_t n);
};
