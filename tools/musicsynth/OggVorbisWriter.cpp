/*
 * Encodes stereo floats to Ogg Vorbis in memory, then hands the finished bytes to the file writer.
 * A loop is first widened with its own wrapped frames and tagged with its place. Frames then pass
 * in chunks through analysis, the bitrate stage and the Ogg stream, whose pages are collected in
 * order. Lowering the peak for music is a separate step that has to come before rendering, since
 * encoding does not limit anything.
 */
#include "OggVorbisWriter.h"

#include "FileOutput.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tavik::musicsynth {

namespace {

// The encoder's state, released in reverse order whatever happens.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once the matching init calls have run, so that an early throw, such as a refused sample
    // rate, does not clear state that was never set up.
    bool dspReady = false, streamReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (streamReady) ogg_stream_clear(&stream);
        // The block refers to the dsp state and the dsp state to info, so each is cleared before
        // what it points to. The same pointers are why copying is disabled.
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// A page only points into the stream's buffers, so its bytes are copied out before the next call
// on that stream.
void append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

Song OggVorbisWriter::prepared(Song song) {
    // Takes effect through the peak target that Renderer::render passes to the normaliser. A peak
    // of -1 dB becomes -2.5 dB.
    if (song.levelByRms) song.peakDb -= MUSIC_PEAK_HEADROOM_DB;
    return song;
}

std::vector<uint8_t> OggVorbisWriter::encode(const StereoBuffer& loopOrSound, int sampleRate, float quality,
                                             bool loop) {
    // A loop goes in with its context around it (read circularly, so a loop shorter than the
    // context still has some).
    StereoBuffer wrapped;
    const size_t length = loopOrSound.frames();
    // An empty loop gets no context and no tags, which also keeps the division and the modulo by
    // length below from meeting zero.
    const size_t context = loop && length > 0 ? LOOP_CONTEXT : 0;
    if (context > 0) {
        wrapped.resize(length + 2 * context);
        for (size_t i = 0; i < wrapped.frames(); ++i) {
            // Adding a multiple of length larger than context keeps the unsigned subtraction from
            // wrapping. With length 1000 and context 2048 the offset is 3000 - 2048 = 952, so i =
            // 0 reads frame 952 and i = 2048 reads frame 0, the loop's start.
            size_t from = (i + length * (1 + context / length) - context) % length;
            wrapped.left[i] = loopOrSound.left[from];
            wrapped.right[i] = loopOrSound.right[from];
        }
    }
    const StereoBuffer& buffer = context > 0 ? wrapped : loopOrSound;

    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 2, sampleRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder takes no " + std::to_string(sampleRate) +
                                 " Hz at quality " + std::to_string(quality));
    vorbis_comment_add_tag(&e.comment, "ENCODER", "tavik-musicsynth");
    if (context > 0) {
        vorbis_comment_add_tag(&e.comment, "LOOPSTART", std::to_string(context).c_str());
        vorbis_comment_add_tag(&e.comment, "LOOPLENGTH", std::to_string(length).c_str());
    }
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    e.dspReady = true;
    ogg_stream_init(&e.stream, 0x7461766b); // "tavk": a fixed serial keeps the bytes reproducible
    e.streamReady = true;

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own, as the Ogg Vorbis mapping asks.
    while (ogg_stream_flush(&e.stream, &page) != 0)
        append(out, page);

    const size_t total = buffer.frames();
    size_t at = 0;
    bool ended = false;
    // Runs until the page marked as the last comes out, not until the input is used up, because
    // the encoder still holds frames back at that point.
    while (!ended) {
        const size_t chunk = std::min<size_t>(4096, total - at);
        if (chunk == 0) {
            vorbis_analysis_wrote(&e.dsp, 0); // the end of the stream
        } else {
            float** in = vorbis_analysis_buffer(&e.dsp, static_cast<int>(chunk));
            std::memcpy(in[0], buffer.left.data() + at, chunk * sizeof(float));
            std::memcpy(in[1], buffer.right.data() + at, chunk * sizeof(float));
            vorbis_analysis_wrote(&e.dsp, static_cast<int>(chunk));
            at += chunk;
        }
        // One chunk may complete no block or several, so each stage is drained before more input
        // goes in.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    return out;
}

void OggVorbisWriter::write(const std::string& path, const StereoBuffer& buffer, int sampleRate,
                            float quality, bool loop) {
    // Encoding finishes before the file writer is called, so an encoder error leaves the path
    // untouched.
    writeFileAtomically(path, encode(buffer, sampleRate, quality, loop));
}

} // namespace tavik::musicsynth
