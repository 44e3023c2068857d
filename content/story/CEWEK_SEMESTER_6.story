# Semester 6, female route: the last semester. A short semester of twenty-five days that ends
# when its script runs out; the exam gate needs academics of 75, then the ending follows
# (Sohib_ENDING with "Interest" 7 or more, CEWEK_JOMBLO_ENDING otherwise).
#
#   days 1-3    the last first day, Sohib's "pals forever" announcement (interest), the raffia
#               bracelets (the promise; the lunch of semester 1 is remembered), the teacher
#   days 4-7    everyday life (random): the first uniform, the silent library, the graduation
#               photo chat, Rika's last game
#   days 8-9    the university form ("6/8/2", Realita: the realistic choice), Sohib's three
#               culinary choices
#   days 10-16  everyday life (random): Agnes's dream cafe, Lena's release, Mita's class
#               timetable, the last night before a try-out, the pledge at rehearsal, Wednesday
#               noodles, the last intensive week
#   days 17-19  Mom's rendang for the farewell, the class fund (stand with the class), the night
#               before the final exams with Sohib (interest)
#   days 20-23  everyday life (random): the last practice paper, the good-luck chat, a quiet
#               evening, Mom's pocket money
#   days 24-25  the last revision, the final exam morning (narration without effects: the
#               semester, and school, end on it)
#
# Flags: none are raised. Interest: +1 on day 1 (pals forever), +1 on day 19.
# Balance as in the semesters before: the first answer mostly goes out, the second mostly
# studies; day 8 keeps the realistic choice as its second answer.

[1.0]
next: 1.1
bg: School_Gate
bgm: 10
id: Semester terakhir. Gerbang [namasekolah] yang dulu terasa asing kini terasa seperti pintu rumah sendiri. Satpamnya bahkan sudah hafal namamu. Dan nama Sohib. Terutama nama Sohib.
en: The final semester. The [namasekolah] gate that once felt so strange now feels like your own front door. The guard even knows your name. And Sohib's. Especially Sohib's.
ko: 마지막 학기. 한때 낯설던 [namasekolah]의 교문이 이제는 우리 집 현관 같다. 경비 아저씨도 네 이름을 안다. 소희 이름도. 특히 소희 이름은.
>

[1.1]
next: 2.0
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 7
id: Sis, apa pun yang terjadi setelah lulus, kita tetap konco, kan? Jawab "iya". Ini bukan pertanyaan, ini pengumuman.
en: Sis, whatever happens after graduation, we're still pals, right? Say "yes". This isn't a question, it's an announcement.
ko: 야, 졸업하고 무슨 일이 있어도 우린 계속 친구지? "응"이라고 해. 이건 질문이 아니라 공지야.
> soc+2 mod+2 aka-1
  id: "Iya. Konco selamanya."
  en: "Yes. Pals forever."
  ko: "응. 평생 친구."
> aka+2 mod-2 soc-2
  id: "Tanya lagi setelah ujian, ya."
  en: "Ask me again after the exams."
  ko: "시험 끝나고 다시 물어봐."

[2.0]
next: 3.0
multibranch
require:
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 8
id: Sohib mengikatkan gelang dari tali rafia di pergelanganmu, warna seragam sekolah. "Satu buat lo, satu buat gue. Jangan dilepas sampai kita punya cucu. Rafia itu awet, sis."
en: Sohib ties a raffia bracelet round your wrist, in the school colours. "One for you, one for me. Don't take it off till we have grandkids. Raffia lasts, sis."
ko: 소희가 교복 색깔 끈으로 만든 팔찌를 네 손목에 묶어 준다. "하나는 너 거, 하나는 내 거. 손주 생길 때까지 풀지 마. 이 끈 엄청 튼튼해."
> mod+2 soc+1

[2.0]
next: 3.0
multibranch
require: Sohib_1_1
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 8
id: Sohib mengikatkan gelang rafia di pergelanganmu. "Ini bayaran bekal minggu kedua kelas sepuluh. Bunganya tiga tahun. Jangan dilepas sampai kita punya cucu."
en: Sohib ties a raffia bracelet round your wrist. "This is payment for that lunch in week two of year ten. With three years' interest. Don't take it off till we have grandkids."
ko: 소희가 네 손목에 끈 팔찌를 묶어 준다. "1학년 둘째 주에 얻어먹은 도시락값이야. 3년 치 이자 포함. 손주 생길 때까지 풀지 마."
> mod+3 soc+1

[3.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Classroom
bgm: 6
id: Semester terakhir. Ibu sudah mengajar banyak angkatan. Kalian termasuk yang paling berisik. Dan, diam-diam, yang paling Ibu sayangi. Jangan bilang angkatan lain.
en: The last semester. I've taught many year groups. You're one of the noisiest. And, secretly, one of my favourites. Don't tell the others.
ko: 마지막 학기다. 선생님은 많은 학년을 가르쳤다. 너희는 제일 시끄러운 편이었지. 그리고 몰래 말하지만, 제일 아끼는 학년이기도 해. 다른 학년한테는 비밀이다.
> soc+2 mod+2 aka-1
  id: "Kami juga sayang Ibu!"
  en: "We love you too!"
  ko: "저희도 선생님 좋아해요!"
> aka+2 mod-2 soc-1
  id: Minta soal latihan tambahan
  en: Ask for extra practice questions
  ko: 추가 연습 문제를 부탁한다

---

[4.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu masih menyimpan seragammu yang pertama. Kecil sekali, ya. Dulu kamu menangis karena dasinya terlalu panjang. Ibu juga menangis. Alasannya lain.
en: I still have your very first uniform. So small. You cried back then because the tie was too long. I cried too. For a different reason.
ko: 엄마가 네 첫 교복을 아직 간직하고 있어. 정말 작지. 그때 넥타이가 너무 길다고 울었잖아. 엄마도 울었어. 다른 이유로.
> mod+3 soc+1 aka-1
  id: Coba pakai dasi lamanya
  en: Try on the old tie
  ko: 옛날 넥타이를 매 본다
> aka+2 mod-2 soc-1
  id: Peluk Ibu sebentar, lalu kembali belajar
  en: Hug Mom quickly, then back to studying
  ko: 엄마를 잠깐 안아 드리고 다시 공부한다

[5.0]
bg: Library
bgm: 9
id: Perpustakaan penuh anak kelas dua belas. Tidak ada yang bicara. Seseorang menjatuhkan pulpen dan semua orang menoleh seperti mendengar ledakan.
en: The library is full of year twelves. Nobody speaks. Someone drops a pen and everyone turns as if a bomb went off.
ko: 도서관이 3학년들로 가득하다. 아무도 말하지 않는다. 누가 펜을 떨어뜨리자 폭탄이라도 터진 듯 모두 돌아본다.
> mod+2 kes+1 soc+1 aka-2
  id: Istirahat di taman bersama Sohib
  en: Take a break in the park with Sohib
  ko: 소희랑 공원에서 쉰다
> aka+3 mod-3 kes-1 soc-1
  id: Belajar sampai perpustakaan tutup
  en: Study until the library closes
  ko: 도서관이 닫을 때까지 공부한다

[6.0]
bg: Chat_-_Chatroom
bgm: 7
id: Grup kelas XII ramai membahas foto kelulusan. Tiga puluh orang, tiga puluh pendapat, satu fotografer yang mulai menyesal.
en: The year-twelve group chat is busy planning the graduation photo. Thirty people, thirty opinions, one photographer starting to regret it.
ko: 3학년 단톡방이 졸업 사진 이야기로 시끌벅적하다. 서른 명, 서른 개의 의견, 그리고 후회하기 시작한 사진사 한 명.
> soc+2 mod+3 aka-1
  id: Usulkan pose "gorengan terbang" ala Sohib
  en: Propose Sohib's "flying fritter" pose
  ko: 소희표 '날아가는 튀김' 포즈를 제안한다
> aka+2 soc-2 mod-2
  id: Matikan notifikasi dan belajar
  en: Mute it and study
  ko: 알림을 끄고 공부한다

[7.0]
multibranch
require:
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Pertandingan terakhirku untuk [namasekolah]! Kamu nonton, kan? Tribun utara. Bawa suaramu yang paling keras.
en: My last game for [namasekolah]! You're coming, right? North stand. Bring your loudest voice.
ko: [namasekolah]에서의 내 마지막 경기야! 보러 올 거지? 북쪽 관중석. 제일 큰 목소리 챙겨 와.
> soc+2 mod+2 kes-1 mon-1
  id: Teriak dari tribun utara sampai serak
  en: Shout from the north stand until you're hoarse
  ko: 목이 쉴 때까지 북쪽 관중석에서 응원한다
> aka+2 mod-3 soc-1
  id: Tonton siarannya sambil belajar
  en: Watch the stream while studying
  ko: 공부하면서 중계를 본다

[7.0]
multibranch
require: Rika_1_1
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Pertandingan terakhirku! Kamu yang dulu mencetak angka ke ring sendiri itu harus nonton. Biar kamu lihat cara yang benar. Tribun utara, ya!
en: My last game! You, the one who once scored in her own team's hoop, have to watch. So you can see how it's done. North stand!
ko: 내 마지막 경기야! 예전에 자기 팀 골대에 골 넣은 너는 꼭 봐야 해. 제대로 하는 법 보여 줄게. 북쪽 관중석이다!
> soc+2 mod+2 kes-1 mon-1
  id: "Ring yang benar! Ring yang benar!"
  en: "The right hoop! The right hoop!"
  ko: "맞는 골대! 맞는 골대!"
> aka+2 mod-3 soc-1
  id: Tonton siarannya sambil belajar
  en: Watch the stream while studying
  ko: 공부하면서 중계를 본다

---

[8.0]
next: 9.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Hari ini kalian mengisi formulir pilihan jurusan. Pilih yang kalian impikan... atau yang kalian sanggupi. Keduanya bukan pilihan yang salah.
en: Today you fill in your university choices. Choose the course you dream of... or the one you can manage. Neither is a wrong choice.
ko: 오늘은 대학 전공 지원서를 쓴다. 꿈꾸는 전공을 골라도 되고... 감당할 수 있는 전공을 골라도 된다. 둘 다 틀린 선택은 아니야.
> mod+3 aka-1
  id: Tulis jurusan impianmu
  en: Write down your dream course
  ko: 꿈꾸던 전공을 적는다
> aka+2 mod-2 soc-1
  id: Tulis jurusan yang realistis
  en: Write down the realistic course
  ko: 현실적인 전공을 적는다

[9.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Classroom
bgm: 7
id: Gue tulis tata boga, pilihan satu, dua, tiga. Semuanya tata boga. Yang ketiga kampusnya dekat warung Bapak. Kalau lo di kota yang sama, tiap Rabu kita makan mie ayam.
en: I wrote culinary arts as choice one, two and three. All culinary. The third campus is near Dad's stall. If you end up in the same city, chicken noodles every Wednesday.
ko: 난 1, 2, 3지망 다 조리학과로 썼어. 전부 조리. 3지망 캠퍼스는 아빠 가게 근처야. 너도 같은 도시면 매주 수요일마다 닭국수 먹자.
> soc+2 mod+2 aka-1
  id: "Rabu mie ayam. Deal."
  en: "Noodle Wednesdays. Deal."
  ko: "수요일은 닭국수. 콜."
> aka+1 mod-2 soc-1
  id: "Isi pilihan kedua yang lain juga, Sohib."
  en: "Put something else as your second choice, Sohib."
  ko: "2지망은 다른 것도 써 봐, 소희야."

---

[10.0]
multibranch
require:
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Ini sketsa kafeku nanti. Jendela besar, rak buku, dan kursi dekat jendela yang paling nyaman. Kafe Senja kasih diskon perpisahan untuk kelas XII. Mampir, ya?
en: This is a sketch of my future cafe. Big windows, bookshelves, and the comfiest seat by the window. Cafe Senja's giving year twelves a farewell discount. Drop by?
ko: 이건 내가 나중에 차릴 카페 스케치야. 큰 창문, 책장, 그리고 창가의 제일 편한 자리. 카페 슨자가 3학년한테 작별 할인을 해 줘. 들를래?
> mon-3 mod+2 soc+2 aka-1
  id: Mampir dan minta dibuatkan menu andalan
  en: Drop by and order her signature drink
  ko: 들러서 순덕이의 대표 메뉴를 주문한다
> aka+2 mod-3 soc-2
  id: "Setelah ujian, aku pelanggan pertama."
  en: "After the exams, I'll be your first customer."
  ko: "시험 끝나면 내가 첫 손님 할게."

[10.0]
multibranch
require: Agnes_1_1
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Sketsa kafeku nanti. Lihat pojok ini: rak khusus untuk gelas. Dua ratus gelas. Untuk mengenang seseorang. Kafe Senja kasih diskon perpisahan. Mampir, ya?
en: A sketch of my future cafe. Look at this corner: a shelf just for glasses. Two hundred of them. In memory of someone. Cafe Senja's doing a farewell discount. Drop by?
ko: 나중에 차릴 카페 스케치야. 이 구석 봐. 컵 전용 선반이야. 이백 개. 누군가를 기념해서. 카페 슨자가 작별 할인 해 줘. 들를래?
> mon-3 mod+3 soc+2 aka-1
  id: "Dua ratus gelas? Aku terharu."
  en: "Two hundred glasses? I'm touched."
  ko: "컵 이백 개? 감동이야."
> aka+2 mod-3 soc-2
  id: "Setelah ujian, aku pelanggan pertama."
  en: "After the exams, I'll be your first customer."
  ko: "시험 끝나면 내가 첫 손님 할게."

[11.0]
multibranch
require:
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: "Kucing Ninja" resmi dirilis! Seratus unduhan di hari pertama. Sembilan puluh delapan dari orang yang tidak kukenal. Ada pesta kecil di lab. Ada keripik.
en: "Ninja Cat" is officially released! A hundred downloads on day one. Ninety-eight from people I don't know. There's a little party in the lab. There are crisps.
ko: "닌자 고양이" 정식 출시! 첫날 다운로드 백 건. 그중 아흔여덟 명은 모르는 사람이야. 컴퓨터실에서 작은 파티 해. 과자도 있어.
> mod+3 soc+1 aka-2
  id: Datang ke pesta di lab
  en: Go to the lab party
  ko: 컴퓨터실 파티에 간다
> aka+2 mod-3 soc-1
  id: Kirim ucapan selamat, lalu belajar
  en: Send congratulations, then study
  ko: 축하 메시지를 보내고 공부한다

[11.0]
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: "Kucing Ninja" resmi dirilis! Lihat kreditnya: "Penjual jajanan legendaris: [namaplayer]." Kamu resmi terkenal di internet. Sembilan puluh delapan orang asing mengenal wajahmu.
en: "Ninja Cat" is officially out! Look at the credits: "Legendary snack seller: [namaplayer]." You're officially internet-famous. Ninety-eight strangers know your face.
ko: "닌자 고양이" 정식 출시! 크레딧 봐. '전설의 간식 장수: [namaplayer]'. 너 공식적으로 인터넷 스타야. 모르는 사람 아흔여덟 명이 네 얼굴을 알아.
> mod+3 soc+2 aka-2
  id: Datang ke pesta dan berpose seperti NPC
  en: Go to the party and pose like the NPC
  ko: 파티에 가서 NPC처럼 포즈를 잡는다
> aka+2 mod-3 soc-1
  id: Kirim ucapan selamat, lalu belajar
  en: Send congratulations, then study
  ko: 축하 메시지를 보내고 공부한다

[12.0]
multibranch
require:
character: Mita
face: Normal
bg: Classroom
bgm: 6
id: Aku membuat jadwal belajar untuk satu kelas sampai hari ujian. Warna-warni, per jam. Kalian cuma perlu mengikutinya. Dan tidak protes. Terutama Sohib.
en: I've made a study timetable for the whole class until exam day. Colour-coded, hour by hour. All you have to do is follow it. And not complain. Especially Sohib.
ko: 시험 날까지 반 전체 공부 일정표를 만들었어. 색깔별로, 시간 단위로. 그냥 따르기만 하면 돼. 불평하지 말고. 특히 소희.
> mod+2 soc+2 aka-1
  id: Tambahkan kolom "istirahat gorengan"
  en: Add a "fritter break" column
  ko: '튀김 쉬는 시간' 칸을 추가한다
> aka+3 mod-3 soc-1
  id: Ikuti jadwalnya sampai menit terakhir
  en: Follow it to the last minute
  ko: 마지막 1분까지 일정표를 따른다

[12.0]
multibranch
require: Mita_1_1
character: Mita
face: Happy
bg: Classroom
bgm: 6
id: Jadwal belajar satu kelas sampai hari ujian. Lihat kolom terakhir: "Sore: bebas". Satu jam yang tidak kurencanakan. Kamu yang mengajariku itu, sejak mading kelas sepuluh.
en: A study timetable for the whole class until exam day. Look at the last column: "Evening: free". One hour I didn't plan. You taught me that, ever since the year-ten noticeboard.
ko: 시험 날까지 반 전체 공부 일정표야. 마지막 칸 봐. '저녁: 자유'. 계획하지 않은 한 시간. 1학년 게시판 때부터 네가 가르쳐 준 거야.
> mod+3 soc+2 aka-1
  id: "Jam bebas itu untuk martabak bersama."
  en: "That free hour is for martabak together."
  ko: "그 자유 시간엔 다 같이 마르타박 먹자."
> aka+3 mod-3 soc-1
  id: Ikuti jadwalnya sampai menit terakhir
  en: Follow it to the last minute
  ko: 마지막 1분까지 일정표를 따른다

[13.0]
bg: Bedroom
bgm: 6
id: Malam sebelum try out terakhir. Kamu sudah mengerjakan soal yang sama tiga kali. Soalnya mulai terasa seperti teman lama. Teman lama yang menyebalkan.
en: The night before the last mock exam. You've done the same questions three times. They're starting to feel like old friends. Annoying old friends.
ko: 마지막 모의고사 전날 밤. 같은 문제를 세 번이나 풀었다. 문제들이 오랜 친구처럼 느껴진다. 짜증 나는 오랜 친구.
> kes+3 aka-2
  id: Tidur lebih awal
  en: Go to bed early
  ko: 일찍 잔다
> aka+3 kes-3 mod-3 soc-1
  id: Kerjakan untuk keempat kalinya
  en: Do them a fourth time
  ko: 네 번째로 푼다

[14.0]
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Gladi resik wisuda! Ibu butuh satu siswa untuk membacakan ikrar alumni. Suaranya harus lantang. Dan tidak boleh tertawa kalau nanti Sohib tersandung toganya.
en: Graduation rehearsal! I need one student to read the alumni pledge. A loud voice is a must. And no laughing if Sohib trips over her gown on the day.
ko: 졸업식 리허설입니다! 졸업생 선서를 읽을 학생이 한 명 필요해요. 목소리가 커야 해요. 그리고 그날 소희가 가운에 걸려 넘어져도 웃으면 안 돼요.
> soc+2 mod+1 kes-1 aka-1
  id: Angkat tangan: "Saya, Bu!"
  en: Raise your hand: "Me, ma'am!"
  ko: 손을 든다: "제가 할게요!"
> aka+1 mod-3 soc-1
  id: Duduk tenang dan menghafal rumus
  en: Sit quietly and memorise formulas
  ko: 조용히 앉아서 공식을 외운다

[15.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Sis, latihan tradisi Rabu. Mie ayam, dua porsi, pakai pangsit. Gue mau lihat tradisi ini tahan berapa lama sebelum kita bangkrut.
en: Sis, Wednesday tradition practice. Chicken noodles, two bowls, with dumplings. Let's see how long this tradition lasts before we're broke.
ko: 야, 수요일 전통 연습하자. 닭국수 두 그릇, 만두 추가. 우리가 파산하기 전까지 이 전통이 얼마나 가나 보자.
> mon-3 soc+2 mod+2 aka-1
  id: Traktir Sohib minggu ini
  en: Your treat this week
  ko: 이번 주는 네가 산다
> mon+2 mod-2 aka+1 soc-1
  id: "Minggu ini bawa bekal saja, ya."
  en: "Packed lunches this week, okay?"
  ko: "이번 주는 도시락 싸 오자."

[16.0]
bg: Classroom
bgm: 9
id: Minggu intensif terakhir. Bimbel menawarkan kelas kilat akhir pekan. Harganya juga kilat: cepat menghabiskan uang.
en: The last intensive week. The cram school is offering a weekend crash course. The price crashes your wallet just as fast.
ko: 마지막 집중 주간. 학원에서 주말 속성반을 연다. 가격도 속성이다. 지갑을 순식간에 털어 간다.
> mon-4 soc+2 mod+1
  id: Ikut kelas kilat bersama teman-teman
  en: Take the crash course with friends
  ko: 친구들이랑 속성반을 듣는다
> aka+2 mod-3 kes-1 soc-1
  id: Belajar sendiri dari video gratis
  en: Study alone with free videos
  ko: 무료 강의 영상으로 혼자 공부한다

---

[17.0]
next: 18.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu masak rendang untuk acara perpisahan kelasmu. Tiga kilo. Ibu tidak yakin itu cukup, kalau Sohib datang.
en: I'm cooking rendang for your class farewell. Three kilos. I'm not sure it's enough, if Sohib's coming.
ko: 너희 반 송별회에 가져갈 른당을 끓이고 있어. 3킬로. 소희가 온다면 충분할지 모르겠다.
> kes-3 soc+2 mod+2 aka-1
  id: Bantu Ibu memasak sampai tengah malam
  en: Help Mom cook until midnight
  ko: 자정까지 엄마를 도와 요리한다
> kes+2 aka+1 mod-2 soc-1
  id: Cicipi sedikit, lalu tidur cepat
  en: Taste a little, then get an early night
  ko: 조금 맛보고 일찍 잔다

[18.0]
next: 19.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 10
id: Acara perpisahan kelas terancam batal. Uang kasnya kurang. Ibu tidak bisa menambal semuanya. Kalian sudah tiga tahun bersama. Pikirkan.
en: The class farewell might be cancelled. The class fund is short. I can't cover all of it. You've been together for three years. Think about it.
ko: 반 송별회가 취소될지도 모른다. 학급비가 모자라. 선생님이 다 메워 줄 수는 없다. 너희는 3년을 함께했다. 생각해 봐라.
> mon-4 soc+2 mod+1 aka-1
  id: Ikut patungan dan ajak satu kelas
  en: Chip in and rally the whole class
  ko: 돈을 보태고 반 전체를 설득한다
> aka+1 soc-2 mod-3
  id: Serahkan pada panitia kelas
  en: Leave it to the class committee
  ko: 반 위원회에 맡긴다

[19.0]
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 8
id: Sohib: "Sis, minggu depan ujian akhir. Terus... udah. Nggak ada lagi bangku belakang. Video call, yuk. Belajar sejam, terus tidur jam sepuluh. Janji."
en: Sohib: "Sis, final exams next week. And then... that's it. No more back row. Video call? One hour of study, then bed at ten. Promise."
ko: 소희: "야, 다음 주가 기말시험이야. 그러고 나면... 끝이야. 이제 맨 뒷자리도 없어. 영상 통화 할래? 한 시간 공부하고 열 시에 자기. 약속."
> soc+2 kes-1
  id: Video call, saling tanya, tidur jam sepuluh
  en: Video call, quiz each other, bed at ten
  ko: 영상 통화로 서로 문제 내고 열 시에 잔다
> aka+2 soc-2 mod-2
  id: "Malam ini aku belajar sendiri dulu."
  en: "Tonight I'll study on my own."
  ko: "오늘 밤엔 혼자 공부할게."

---

[20.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Lembar latihan terakhir. Ini yang terakhir kalinya Ibu bilang "kumpulkan besok". Ibu kira Ibu akan lega. Ternyata tidak.
en: The last practice sheet. This is the last time I'll say "hand it in tomorrow". I thought I'd be relieved. Turns out I'm not.
ko: 마지막 연습지다. "내일까지 제출"이라고 말하는 것도 이게 마지막이다. 후련할 줄 알았는데, 아니더라.
> mod+2 soc+1 aka-2
  id: "Kami akan merindukan kalimat itu, Bu."
  en: "We'll miss that line, ma'am."
  ko: "그 말 그리울 거예요, 선생님."
> aka+3 mod-3 kes-1 soc-1
  id: Kerjakan malam ini juga
  en: Do it tonight
  ko: 오늘 밤에 바로 푼다

[21.0]
bg: Chat_-_Chatroom
bgm: 7
id: Grup kelas dibanjiri "semangat ujian!". Dua ratus stiker, empat puluh doa, dan satu foto Sohib memeluk buku matematika seperti boneka.
en: The class chat floods with "good luck!". Two hundred stickers, forty prayers, and one photo of Sohib cuddling her maths book like a teddy bear.
ko: 반 단톡방이 '시험 파이팅!'으로 넘쳐 난다. 이모티콘 이백 개, 기도 마흔 개, 그리고 수학책을 인형처럼 껴안은 소희 사진 한 장.
> soc+2 mod+3 aka-1
  id: Balas semua dengan stiker terbaikmu
  en: Answer everyone with your best stickers
  ko: 제일 좋은 이모티콘으로 모두에게 답한다
> aka+2 soc-2 mod-2
  id: Kirim satu "semangat!", lalu matikan ponsel
  en: Send one "good luck!", then switch off
  ko: '파이팅!' 하나 보내고 휴대폰을 끈다

[22.0]
bg: Park
bgm: 6
id: Sore yang tenang sebelum minggu ujian. Langit oranye, layang-layang di mana-mana, dan kamu memikirkan tiga tahun yang rasanya baru kemarin.
en: A quiet afternoon before exam week. An orange sky, kites everywhere, and you thinking about three years that feel like yesterday.
ko: 시험 주간 전의 조용한 오후. 주황빛 하늘, 여기저기 날리는 연, 그리고 어제 일 같은 3년을 떠올리는 너.
> kes+2 mod+2 aka-1
  id: Menikmati sore
  en: Enjoy the afternoon
  ko: 오후를 즐긴다
> aka+2 mod-3 soc-1
  id: Pulang dan mengulang materi
  en: Go home and revise
  ko: 집에 가서 복습한다

[23.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Ini uang saku untuk minggu ujian. Untuk ongkos, makan, dan pulpen cadangan. Ibu tahu kamu selalu lupa pulpen cadangan.
en: Here's your pocket money for exam week. For the bus, food and a spare pen. I know you always forget the spare pen.
ko: 시험 주간 용돈이야. 차비, 밥값, 그리고 여분 펜 살 돈. 너 맨날 여분 펜 까먹는 거 엄마가 알아.
> mon+3 mod+2 aka-1
  id: Beli pulpen lucu berbentuk wortel
  en: Buy a cute carrot-shaped pen
  ko: 당근 모양 귀여운 펜을 산다
> mon+5 mod-3
  id: Simpan baik-baik
  en: Put it away carefully
  ko: 잘 챙겨 둔다

---

[24.0]
next: 25.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Besok ujian akhir. Ibu tidak akan berpidato. Ibu hanya akan bilang: kalian sudah siap. Lebih siap dari yang kalian kira. Sekarang pulang.
en: The final exam is tomorrow. I won't make a speech. I'll only say: you're ready. Readier than you think. Now go home.
ko: 내일이 마지막 시험이다. 연설은 안 하겠다. 이것만 말하지. 너희는 준비됐다. 생각보다 훨씬. 이제 집에 가라.
> mod+2 aka-3
  id: Pulang, nonton film, lupakan sejenak
  en: Go home, watch a film, forget it for a while
  ko: 집에 가서 영화 보며 잠시 잊는다
> aka+3 mod-4 kes-2 soc-1
  id: Ulang semua rangkuman sekali lagi
  en: Go over every summary one more time
  ko: 모든 요약을 한 번 더 본다

[25.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: School_Gate
bgm: 8
id: Pagi ujian terakhir. Di gerbang, Sohib mengangkat pergelangan tangannya: gelang rafia masih di sana. Kamu mengangkat punyamu. Tidak perlu kata-kata. Ya sudah, ayo masuk.
en: The morning of the last exam. At the gate, Sohib raises her wrist: the raffia bracelet is still there. You raise yours. No words needed. Right then, let's go in.
ko: 마지막 시험 날 아침. 교문에서 소희가 손목을 들어 보인다. 끈 팔찌가 그대로 있다. 너도 네 것을 들어 보인다. 말은 필요 없다. 자, 들어가자.
>
