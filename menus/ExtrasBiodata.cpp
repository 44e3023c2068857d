/*
 * Holds the biography texts of four characters in English, Indonesian and Korean and hands out the
 * set for one language. Three file-local functions each own a constant table, and texts() lets
 * ScreenLanguage::pick choose between them. The position in a table is the only link between a
 * text and its character, so the three tables have to keep the same order and the same length.
 * Bracketed tokens stay in the texts as they stand; nothing here replaces them.
 */
#include "menus/ExtrasBiodata.h"

namespace tavik {

namespace {

// The English table: index 0 is Paramita, 1 Rika, 2 Agnes and 3 Lena. The function-local static is
// built on the first call and lives until the program ends, so the returned reference does not
// dangle.
const std::vector<std::string>& english() {
    // Adjacent string literals join into one string, so only the comma after a closing literal
    // separates two characters. Without the comma after Paramita's last literal the code would
    // still compile, but the table would have three entries, Rika's text would run on from
    // Paramita's and Lena would move to index 2. A line break in the source adds nothing to the
    // text: a break shows only where "\n" is written, and a literal that stops in mid-sentence has
    // to keep its trailing space.
    static const std::vector<std::string> t = {
        "Birth Date : 11 November\n"
        "Hobby : Read comic / light novel, Read famous biography for self-motivation\n"
        "\n"
        "The class president of X-3. Paramita comes from an ordinary family, and she has decided that "
        "ordinary is where she starts, not where she stays. She studies for the first rank as if it were a "
        "job, keeps a timetable for every week of the semester and dreams of leading a company of her own "
        "one day.\n"
        "\n"
        "She is strict about discipline, her own most of all: homework on time, fair cleaning rotas, no "
        "excuses. To rest she hides a light comic or a romance novel inside her textbook, and she would "
        "rather nobody knew.\n"
        "\n"
        "Under all the plans she is afraid of failing, and she would never say so. I hope [namaplayer] can "
        "help her.",

        "Birth Date : 10 May\n"
        "Hobby : Travelling, Basketball\n"
        "\n"
        "Rika is the loudest girl in X-3 and the first one on the court after school. Active, cheerful and "
        "good at school, she has friends in every class and a fan club she pretends not to see.\n"
        "\n"
        "She fell for [namaplayer] at first sight, over a basketball of all things, and since then she has "
        "a way of turning up wherever [namaplayer] happens to be, with a ball under her arm and a challenge "
        "ready.\n"
        "\n"
        "She is brave about everything except her own feelings. If [namaplayer] grows close to another "
        "girl, Rika will smile, wish them well and quietly step back.",

        "Birth Date : 2 April\n"
        "Hobby : Travelling, Cooking\n"
        "\n"
        "Agnes comes from a poor family. Getting into [namasekolah] took years of saving and studying, and "
        "staying there takes everything she has: after school she works as a waitress and cashier at Cafe "
        "Senja, and she sells the cookies she bakes herself at every school event.\n"
        "\n"
        "With so little time left for books she sits at the bottom of the class ranking, and still she is "
        "the most optimistic person in X-3. She dreams of a small cafe of her own and shows she cares the "
        "way she knows best, with something good to eat.\n"
        "\n"
        "I hope [namaplayer] can help her.",

        "Birth Date : 15 July\n"
        "Hobby : Social Media, Online Games, Read stuff about technology and also novels\n"
        "\n"
        "Lena has loved computers since she was a child, since the day she took her father's old keyboard "
        "apart to see where the letters went. She plays online every night and knows every shortcut of the "
        "computer lab.\n"
        "\n"
        "Whatever does not interest her simply does not exist for her: gossip, fashion, the bell at the end "
        "of the break. So most of the school thinks she is eccentric. Offline she is shy; online she is "
        "fearless.\n"
        "\n"
        "In secret she is making a game of her own, \"Ninja Cat\", and nobody has cleared its first level "
        "yet. Not even her.",
    };
    return t;
}

// The Indonesian table mirrors the English one entry by entry. In both, [namaplayer] stands once
// in Paramita's text, three times in Rika's and once in Agnes's, which also has one [namasekolah];
// Lena's has no token. Brackets and spelling have to stay exact, since the token is the only mark
// of the place to fill.
const std::vector<std::string>& indonesian() {
    // Some literals hold a single word or token, such as "jadwal ". They are ordinary pieces of
    // the sentence around them, and joining puts it back together. Quotation marks that belong to
    // the text are escaped, as around "biasa".
    static const std::vector<std::string> t = {
        "Tanggal Lahir : 11 November\n"
        "Hobby : Baca komik santai, Baca buku biografi utk memotivasi diri\n"
        "\n"
        "Ketua kelas X-3. Paramita berasal dari keluarga biasa, dan dia sudah memutuskan bahwa \"biasa\" "
        "hanyalah titik awal, bukan tujuan. Dia belajar demi ranking satu seperti orang bekerja, punya "
        "jadwal "
        "untuk setiap minggu di semester ini, dan bermimpi suatu hari memimpin perusahaannya sendiri.\n"
        "\n"
        "Dia tegas soal disiplin, terutama pada dirinya sendiri: PR tepat waktu, jadwal piket yang adil, "
        "tanpa "
        "alasan. Untuk istirahat, dia menyelipkan komik ringan atau novel romantis di dalam buku "
        "pelajarannya, "
        "dan dia lebih suka tidak ada yang tahu.\n"
        "\n"
        "Di balik semua rencana itu, dia takut gagal, tapi tidak akan pernah mengakuinya. Semoga "
        "[namaplayer] "
        "bisa membantunya.",

        "Tanggal Lahir : 10 Mei\n"
        "Hobby : Jalan-jalan, Bermain Basket\n"
        "\n"
        "Rika adalah cewek paling heboh di X-3 dan yang pertama turun ke lapangan sepulang sekolah. Aktif, "
        "ceria, dan pintar, dia punya teman di setiap kelas dan fans yang pura-pura tidak dia lihat.\n"
        "\n"
        "Dia jatuh cinta pada [namaplayer] pada pandangan pertama, gara-gara bola basket pula, dan sejak itu "
        "dia selalu saja muncul di mana pun [namaplayer] berada, dengan bola di tangan dan tantangan yang "
        "siap "
        "dilempar.\n"
        "\n"
        "Dia berani menghadapi apa saja, kecuali perasaannya sendiri. Kalau [namaplayer] dekat dengan cewek "
        "lain, Rika akan tersenyum, mendoakan yang terbaik, lalu diam-diam mundur.",

        "Tanggal Lahir : 2 April\n"
        "Hobby : Jalan-jalan, Masak\n"
        "\n"
        "Agnes berasal dari keluarga kurang mampu. Masuk ke [namasekolah] butuh bertahun-tahun menabung dan "
        "belajar, dan bertahan di sana butuh segalanya: sepulang sekolah dia bekerja sebagai pelayan dan "
        "kasir "
        "di Cafe Senja, dan di setiap acara sekolah dia menjual kue kering buatannya sendiri.\n"
        "\n"
        "Karena waktunya untuk belajar sedikit, dia ada di urutan paling bawah ranking kelas, tapi dialah "
        "orang paling optimis di X-3. Dia bermimpi punya kafe kecil sendiri, dan menunjukkan rasa sayangnya "
        "dengan cara yang paling dia kuasai: makanan enak.\n"
        "\n"
        "Semoga [namaplayer] bisa membantunya.",

        "Tanggal Lahir : 15 Juli\n"
        "Hobby : Medsos, Game Online, Baca buku tech dan novel\n"
        "\n"
        "Lena sudah cinta komputer sejak kecil, sejak hari dia membongkar keyboard tua ayahnya untuk melihat "
        "ke mana huruf-hurufnya pergi. Dia main game online setiap malam dan hafal semua jalan pintas di lab "
        "komputer.\n"
        "\n"
        "Apa pun yang tidak menarik baginya seolah tidak ada: gosip, fashion, bel akhir istirahat. Karena "
        "itu "
        "kebanyakan anak di sekolah menganggapnya aneh. Di dunia nyata dia pemalu; di dunia online dia tidak "
        "takut apa pun.\n"
        "\n"
        "Diam-diam dia sedang membuat game sendiri, \"Ninja Cat\", dan belum ada yang berhasil menamatkan "
        "level pertamanya. Termasuk dia sendiri.",
    };
    return t;
}

// The Korean table keeps the same four places under Korean names: 채빈, 윤숙, 순덕, 수정. Where the other
// tables have a token, the sentences here speak of "someone" or "that person", and Agnes's place
// says "the present school", so filling tokens leaves these texts unchanged.
const std::vector<std::string>& korean() {
    // The birth-date line puts the day before the month, as in the other two tables: "11일 11월" for
    // 11 November. In UTF-8 a Hangul syllable takes three bytes, so size() on these strings counts
    // bytes and a cut at an arbitrary offset can split a letter.
    static const std::vector<std::string> t = {
        "생일 : 11일 11월\n"
        "취미 : 공부하기, 가벼운 소설과 유명한 사람의 전기 읽기\n"
        "\n"
        "1학년 3반 반장. 평범한 집안에서 자란 채빈이에게 평범함은 출발점일 뿐, 머물 곳이 아니다. 전교 "
        "1등을 목표로 일하듯 공부하고, 학기의 모든 주를 시간표로 짜 두었으며, 언젠가 자기 회사를 이끄는 "
        "날을 꿈꾼다.\n"
        "\n"
        "규율에는 엄격하다. 누구보다 자기 자신에게. 숙제는 제때, 청소 당번표는 공정하게, 변명은 없다. 쉴 "
        "때는 교과서 사이에 가벼운 만화책이나 연애 소설을 몰래 끼워 읽는데, 아무도 몰랐으면 한다.\n"
        "\n"
        "빈틈없는 계획 뒤에는 실패에 대한 두려움이 숨어 있지만, 채빈이는 절대 그 말을 입 밖에 내지 "
        "않는다. 그 계획표에 누군가를 위한 한 칸이 생길 수 있을까.",

        "생일 : 10일 5월\n"
        "취미 : 여행하기, 농구하기\n"
        "\n"
        "1학년 3반에서 목소리가 제일 크고, 방과 후 농구장에 제일 먼저 나타나는 아이. 활발하고 밝은 데다 "
        "공부도 잘해서, 윤숙이는 반마다 친구가 있고 모르는 척하는 팬클럽까지 있다.\n"
        "\n"
        "농구공 하나 때문에 첫눈에 반해 버린 뒤로, 윤숙이는 어쩐지 늘 그 사람이 있는 곳에 나타난다. 공을 "
        "옆구리에 끼고, 도전장을 준비한 채로.\n"
        "\n"
        "무엇이든 겁내지 않지만, 자기 마음 앞에서만은 작아진다. 좋아하는 사람이 다른 여자아이와 가까워지면, "
        "윤숙이는 웃으며 행운을 빌어 주고 조용히 한 걸음 물러선다.",

        "생일 : 2일 4월\n"
        "취미 : 여행하기, 요리하기\n"
        "\n"
        "가난한 집에서 자란 순덕이는 몇 년 동안 돈을 모으고 공부한 끝에 겨우 지금의 학교에 들어왔다. 학교에 "
        "남아 있으려면 그보다 더 많은 힘이 든다. 방과 후에는 카페 세냐에서 종업원과 계산원으로 일하고, 학교 "
        "행사 때마다 직접 구운 쿠키를 판다.\n"
        "\n"
        "책을 펼 시간이 모자라 반 석차는 늘 맨 아래지만, 1학년 3반에서 순덕이만큼 긍정적인 사람은 없다. "
        "언젠가 작은 카페를 여는 것이 꿈이고, 마음은 자기가 제일 잘하는 방식으로 전한다. 맛있는 음식으로.\n"
        "\n"
        "힘든 날에도 웃는 순덕이 곁에, 함께 버텨 줄 누군가가 있다면 좋겠다.",

        "생일 : 15일 7월\n"
        "취미 : 온라인 게임하기, SNS 하기, 기술에 관한 책 읽기\n"
        "\n"
        "수정이는 어릴 때부터 컴퓨터를 좋아했다. 글자들이 어디로 가는지 보려고 아빠의 낡은 키보드를 "
        "분해한 그날부터. 밤마다 온라인 게임을 하고, 컴퓨터실의 단축키는 모조리 외우고 있다.\n"
        "\n"
        "관심 없는 것은 수정이에게 존재하지 않는 것과 같다. 소문도, 유행도, 쉬는 시간 끝 종소리도. 그래서 "
        "학교 사람들 대부분은 수정이를 괴짜라고 생각한다. 현실에서는 수줍지만, 온라인에서는 무서울 게 "
        "없다.\n"
        "\n"
        "몰래 자기만의 게임 \"닌자 고양이\"를 만들고 있는데, 아직 1레벨을 깬 사람이 없다. 만든 사람 "
        "자신도.",
    };
    return t;
}

} // namespace

// Returns the texts by value, so the caller owns its vector and can fill the tokens in it without
// touching the static tables. The next call starts again from the unfilled texts.
std::vector<std::string> ExtrasBiodata::texts(ScreenLanguage::Id language) {
    // The arguments have to stand in the order English, Indonesian, Korean. They share one type,
    // so the compiler would accept them swapped and the page would show the wrong language. All
    // three are evaluated before the choice is made, so the first request builds every table.
    return ScreenLanguage::pick(language, english(), indonesian(), korean());
}

} // namespace tavik
