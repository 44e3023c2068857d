# Semester 5, female route: year twelve, the future. Sixty days; day 52 opens the exam alert,
# day 60 is exam morning and the exam gate needs academics of 75.
#
#   days 1-3    the countdown (1.0 is shown: "5/1/0", Persiapan Ujian Nasional), Sohib wants to
#               study culinary arts and needs maths (interest), the Saturday mock exams, Mom asks
#               about university
#   days 4-10   everyday life (random): the 2 a.m. class chat, physics for Rika's scholarship,
#               Mita's goals for law school, Agnes's savings, Lena's release build, the campus
#               fair, the coconut-ice seller
#   days 11-13  the city cooking contest: Sohib's assistant (interest) or the mock exam, results
#   days 14-20  everyday life (random): Mom's jamu, forty dishes at 1 a.m., the last sports day,
#               lunch or no lunch ("5/17/2", Puasa: skip every meal to study), the year-ten diary,
#               the essay "who am I in five years", a paid shift at the stall
#   days 21-22  Sohib's culinary entrance test
#   days 23-26  everyday life (random): the night before the big mock exam, Mita's silent study
#               group, the yearbook photo, Mom's money for the registration
#   days 27-28  the sealed results envelope ("5/27/1", Ingin Tahu: open it), Sohib's eleven points
#   days 29-40  everyday life (random): the ID-card photo, the careers test, tutoring a cousin,
#               a seventeenth birthday, Rika's scholarship interview, selling old clothes, the
#               narrator for Lena's trailer, Dad's motorbike lesson, Mom's dance video, the broken
#               fan, Mita's forty-one rows, the bleep test
#   days 41-51  everyday life (random): the wedding band under the window, Sohib's embroidered
#               apron, the library beanbags, the flood, the fried-rice cart at eleven, the gecko
#               on the physics book, graduation choir, Mom's cold, the farewell video, Rika's
#               scholarship, the third seat in the park
#   days 52-60  the exam alert, the pile of papers, Sohib's chilli quiz, Agnes's cafe-order
#               memory trick, Lena's game lock, the guard's question at the gate, Mom irons the
#               uniform, the last mock exam the day before the exam ("5/59/1", Try Out: sit it),
#               exam morning (narration without effects: the semester ends on it)
#
# Flags: none are raised. Interest: +1 on day 1 (tutoring Sohib), +1 on day 11 (the contest).
# Balance as in the semesters before: the first answer mostly goes out, the second mostly
# studies; day 17 is the exception (the second answer skips meals to study), and in the run-up
# (days 52-59) the studious answer is mostly the first.

[1.0]
next: 1.1
bg: Classroom
bgm: 9
id: Kelas XII. Di dinding kelas tergantung hitung mundur menuju ujian nasional. Angkanya besar, merah, dan tidak ramah. Sohib menempelkan stiker kucing di atasnya.
en: Year twelve. A countdown to the national exam hangs on the classroom wall. The numbers are big, red and unfriendly. Sohib has stuck a cat sticker on it.
ko: 3학년이 됐다. 교실 벽에 수능 디데이 달력이 걸렸다. 숫자는 크고, 빨갛고, 불친절하다. 소희가 그 위에 고양이 스티커를 붙였다.
>

[1.1]
next: 2.0
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Library
bgm: 7
id: Sis, gue mau daftar kuliah tata boga. Jangan ketawa. Oke, ketawa dikit boleh. Masalahnya, tes masuknya ada matematika dasar. Bantuin gue, ya?
en: Sis, I want to apply for culinary school. Don't laugh. Okay, a little laugh is fine. The problem: the entrance test has basic maths. Help me, yeah?
ko: 야, 나 조리학과 지원할 거야. 웃지 마. 그래, 조금은 웃어도 돼. 문제는 입학시험에 기초 수학이 있다는 거야. 도와줄 거지?
> soc+2 mod+1 aka-1 kes-1
  id: "Ayo belajar, calon koki."
  en: "Let's study, future chef."
  ko: "같이 공부하자, 미래의 셰프."
> aka+2 soc-2 mod-3
  id: "Aku fokus ke belajarku sendiri dulu."
  en: "I need to focus on my own studies first."
  ko: "나 먼저 내 공부에 집중할게."

[2.0]
next: 3.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Mulai minggu ini ada try out setiap Sabtu. Anggap saja latihan. Latihan yang nilainya Ibu kirim ke orang tua kalian.
en: From this week there's a mock exam every Saturday. Think of it as practice. Practice whose results I send to your parents.
ko: 이번 주부터 매주 토요일에 모의고사가 있다. 연습이라고 생각해라. 결과를 부모님께 보내는 연습.
> mod+2 aka-2
  id: Anggap santai saja
  en: Take it easy
  ko: 가볍게 생각한다
> aka+3 mod-3 soc-2
  id: Ikut try out dengan serius
  en: Take the mock exams seriously
  ko: 모의고사를 진지하게 본다

[3.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Nak, kamu sudah memikirkan mau kuliah di mana? Ibu tidak memaksa. Ibu cuma ingin tahu. Dan ini uang bulan ini, untuk fotokopi soal-soal.
en: Have you thought about where you want to study? I'm not pushing. I just want to know. And here's this month's money, for photocopying practice papers.
ko: 얘야, 어느 대학 갈지 생각해 봤니? 강요하는 건 아니야. 그냥 궁금해서. 그리고 이건 이번 달 돈이야. 문제지 복사하는 데 써.
> mon+3 mod+2 soc+1 aka-1
  id: Ceritakan mimpimu sambil makan malam
  en: Tell her your dream over dinner
  ko: 저녁을 먹으며 꿈을 이야기한다
> mon+3 aka+2 mod-3 soc-2
  id: "Nanti setelah try out, Bu."
  en: "After the mock exams, Mom."
  ko: "모의고사 끝나고 말씀드릴게요."

---

[4.0]
bg: Chat_-_Chatroom
bgm: 7
id: Jam dua pagi. Grup kelas XII berubah jadi kelompok belajar darurat. Seseorang bertanya rumus luas trapesium. Tiga belas orang menjawab dengan tiga belas rumus berbeda.
en: Two in the morning. The year-twelve chat has become an emergency study group. Someone asks for the area of a trapezium. Thirteen people reply with thirteen different formulas.
ko: 새벽 두 시. 3학년 단톡방이 긴급 스터디 모임이 됐다. 누가 사다리꼴 넓이 공식을 묻는다. 열세 명이 열세 개의 다른 공식으로 답한다.
> soc+2 mod+2 kes-2 aka-1
  id: Ikut berdebat sampai subuh
  en: Join the debate until dawn
  ko: 새벽까지 토론에 참여한다
> kes+3 mod-3 soc-1
  id: Kirim rumus yang benar, lalu tidur
  en: Send the right formula, then sleep
  ko: 맞는 공식을 보내고 잔다

[5.0]
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Aku dapat tawaran beasiswa olahraga! Tapi nilai raporku harus minimal delapan. Ajari aku fisika, ya? Bayarannya: aku ajari kamu lay-up.
en: I've been offered a sports scholarship! But my report grades need to be at least eight. Teach me physics? Payment: I'll teach you lay-ups.
ko: 나 체육 장학생 제안 받았어! 근데 성적이 8점 이상이어야 한대. 물리 좀 가르쳐 줘. 보수는 레이업 강습이야.
> kes+2 soc+2 mod+1 aka-2
  id: "Lay-up dulu, fisika kemudian!"
  en: "Lay-ups first, physics later!"
  ko: "레이업 먼저, 물리는 나중에!"
> aka+2 soc+1 mod-3
  id: "Fisika satu jam penuh, lalu lay-up."
  en: "A full hour of physics, then lay-ups."
  ko: "물리 한 시간 꽉 채우고 레이업."

[6.0]
multibranch
require:
character: Mita
face: Normal
bg: Library
bgm: 6
id: Aku mau masuk fakultas hukum. Aku sudah menulis target tiap minggu sampai ujian. Mau menyusun targetmu bersamaku? Dua orang yang saling mengingatkan lebih kuat dari satu.
en: I want to study law. I've written targets for every week until the exam. Want to set yours with me? Two people keeping each other on track beat one.
ko: 난 법대에 가고 싶어. 시험 날까지 매주 목표를 다 적어 놨어. 너도 같이 목표 세울래? 서로 챙겨 주는 두 사람이 혼자보다 강하잖아.
> mod+2 soc+1 mon-2 aka-1
  id: "Target pertama: martabak. Sekarang."
  en: "First target: martabak. Right now."
  ko: "첫 번째 목표: 마르타박. 지금 당장."
> aka+3 mod-3 soc-2
  id: Susun target bersama Mita
  en: Set your targets with Mita
  ko: 채빈이와 목표를 세운다

[6.0]
multibranch
require: Mita_1_1
character: Mita
face: Happy
bg: Library
bgm: 6
id: Aku mau masuk fakultas hukum. Kamu ingat mading kelas X-3? Sejak itu aku tahu: rencana sebagus apa pun butuh orang yang mau tinggal sampai sore. Susun target bersamaku?
en: I want to study law. Remember X-3's noticeboard? Since then I've known: even the best plan needs someone who stays till evening. Set your targets with me?
ko: 난 법대에 가고 싶어. 1학년 3반 게시판 기억나? 그때부터 알았어. 아무리 좋은 계획도 저녁까지 남아 줄 사람이 필요하다는 걸. 나랑 같이 목표 세울래?
> mod+2 soc+1 mon-2 aka-1
  id: "Target pertama: martabak. Sekarang."
  en: "First target: martabak. Right now."
  ko: "첫 번째 목표: 마르타박. 지금 당장."
> aka+3 soc+1 mod-3
  id: "Aku tinggal sampai sore. Lagi."
  en: "I'll stay till evening. Again."
  ko: "이번에도 저녁까지 남을게."

[7.0]
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Tabunganku sudah cukup untuk uang pangkal kuliah! Sisanya tinggal nilai. Belajar bareng di kafe, yuk? Tehnya diskon untuk teman pegawai.
en: My savings cover the university enrolment fee! Now it's just the grades. Study with me at the cafe? Tea's discounted for staff's friends.
ko: 대학 입학금 다 모았어! 이제 성적만 남았어. 카페에서 같이 공부하자. 직원 친구는 차 할인이야.
> mon-3 mod+2 soc+2
  id: "Selamat, Agnes! Teh diskon, aku datang."
  en: "Congratulations, Agnes! Discount tea, I'm coming."
  ko: "축하해, 순덕아! 할인 차라니, 갈게."
> aka+2 mod-3 soc-2
  id: "Selamat! Aku belajar di rumah saja."
  en: "Congratulations! I'll study at home, though."
  ko: "축하해! 난 집에서 공부할게."

[8.0]
multibranch
require:
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Aku mau merilis "Kucing Ninja" sebelum lulus. Aku butuh penguji resmi untuk versi final. Bayarannya: namamu di kredit. Dan permen.
en: I want to release "Ninja Cat" before we graduate. I need an official tester for the final version. Payment: your name in the credits. And sweets.
ko: 졸업 전에 "닌자 고양이"를 출시할 거야. 최종 버전 공식 테스터가 필요해. 보수는 크레딧에 네 이름. 그리고 사탕.
> mod+3 aka-2 kes-1
  id: "Namaku di kredit? Aku mau!"
  en: "My name in the credits? I'm in!"
  ko: "크레딧에 내 이름? 할게!"
> aka+2 mod-3 soc-2
  id: "Setelah try out, ya."
  en: "After the mock exam, okay?"
  ko: "모의고사 끝나고 하자."

[8.0]
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Versi final "Kucing Ninja"! Penjual jajanan legendaris dapat dialog baru: "Belajarlah, anak muda, tapi jangan lupa jajan." Dia butuh penguji. Dan dia butuh kamu.
en: The final version of "Ninja Cat"! The legendary snack seller has a new line: "Study, young one, but don't forget your snacks." The seller needs a tester. The seller needs you.
ko: "닌자 고양이" 최종 버전! 전설의 간식 장수한테 새 대사가 생겼어. "공부하거라, 젊은이여. 하지만 간식은 잊지 말고." 그분한테 테스터가 필요해. 네가 필요해.
> mod+3 soc+1 aka-2 kes-1
  id: "Sang penjual menerima panggilan tugas."
  en: "The seller answers the call."
  ko: "간식 장수, 부름에 응하다."
> aka+2 mod-3 soc-2
  id: "Setelah try out, ya."
  en: "After the mock exam, okay?"
  ko: "모의고사 끝나고 하자."

[9.0]
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Selamat datang di pameran kampus! Tiga puluh stan, tiga puluh brosur, dan tiga puluh alumni yang akan bilang "kuliah itu seru banget". Sebagian dari mereka jujur.
en: Welcome to the university fair! Thirty stalls, thirty brochures and thirty alumni who'll tell you "uni is sooo fun". Some of them are honest.
ko: 대학 박람회에 온 것을 환영해요! 부스 서른 개, 안내서 서른 장, 그리고 "대학 진짜 재밌어"라고 말해 줄 졸업생 서른 명. 그중 몇 명은 진심이에요.
> soc+2 mod+2 kes-1 aka-1
  id: Kunjungi semua stan bersama Sohib
  en: Visit every stall with Sohib
  ko: 소희랑 모든 부스를 돈다
> aka+2 mod-2 soc-2
  id: Ikut sesi informasi dan mencatat
  en: Attend the info session and take notes
  ko: 설명회에 들어가서 필기한다

[10.0]
bg: Schoolyard
bgm: 7
id: Siang yang terik. Penjual es kelapa muda berhenti tepat di depan gerbang, seolah tahu. Sohib sudah memandangmu dengan mata memohon.
en: A scorching afternoon. The young-coconut ice seller stops right at the gate, as if he knew. Sohib is already giving you pleading eyes.
ko: 뜨거운 오후. 코코넛 음료 장수가 마치 알았다는 듯 교문 앞에 딱 멈춘다. 소희는 벌써 애원하는 눈빛으로 너를 본다.
> mon-3 mod+2 soc+2
  id: Beli dua, satu untuk Sohib
  en: Buy two, one for Sohib
  ko: 두 잔 사서 하나는 소희 준다
> mon+1 aka+1 mod-3 soc-2
  id: Minum air dari botol, kembali membaca
  en: Drink water from your bottle and keep reading
  ko: 물병의 물을 마시고 계속 책을 읽는다

---

[11.0]
next: 12.0|12.1
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Lomba masak tingkat kota, sis! Pesertanya berdua. Gue butuh asisten yang bisa motong bawang tanpa nangis. Atau yang nangisnya estetik. Hari Sabtu.
en: The city cooking contest, sis! Teams of two. I need an assistant who can chop onions without crying. Or who cries beautifully. It's on Saturday.
ko: 시 요리 대회야! 두 명이 한 팀이래. 양파 썰면서 안 우는 조수가 필요해. 아니면 예쁘게 우는 조수. 토요일이야.
> soc+2 mod+1 aka-1
  id: "Asisten siap. Nangisku estetik."
  en: "Assistant ready. I cry beautifully."
  ko: "조수 준비 완료. 나 예쁘게 울어."
> aka+2 soc-2 mod-3
  id: "Sabtu itu aku try out."
  en: "I've got the mock exam that Saturday."
  ko: "그 토요일에 나 모의고사야."

[12.0]
next: 12.2
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 11
id: Babak final! Tiga puluh menit. Bahan rahasianya... tempe. Sis, tempe itu sahabat gue dari kecil. Kita bisa. Potong, potong, POTONG!
en: The final round! Thirty minutes. The secret ingredient is... tempeh. Sis, tempeh's been my best friend since I was little. We can do this. Chop, chop, CHOP!
ko: 결승전! 삼십 분. 비밀 재료는... 템페. 야, 템페는 어릴 때부터 내 베프야. 우린 할 수 있어. 썰어, 썰어, 썰어!
> kes-2 soc+2 mod+2
  id: Potong secepat kilat sambil menyemangati
  en: Chop like lightning and cheer her on
  ko: 번개처럼 썰면서 응원한다
> aka+1 mod-1 soc-2
  id: Ikuti resepnya dengan teliti, hitung takarannya
  en: Follow the recipe exactly and measure everything
  ko: 레시피대로 정확히 계량한다

[12.1]
next: 13.0
bg: Classroom
bgm: 9
id: Try out selesai. Malamnya Sohib mengirim foto: piagam juara harapan dua. "Asisten gue hari ini: kakak panitia. Dia nangisnya nggak estetik, sis."
en: The mock exam is over. That night Sohib sends a photo: a certificate for an honourable mention. "My assistant today: a volunteer. She did not cry beautifully, sis."
ko: 모의고사가 끝났다. 그날 밤 소희가 사진을 보낸다. 장려상 상장. "오늘 내 조수는 진행 요원 언니였어. 안 예쁘게 울더라."
> aka+2 mod-2

[12.2]
next: 13.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 8
id: Juara dua! Juri bilang tempe bacem kita "penuh perasaan", dan potongan bawangnya "emosional". Sis... ini pertama kalinya gue juara apa pun. Selain makan kerupuk.
en: Second place! The judges called our sweet tempeh "full of feeling" and the onion cutting "emotional". Sis... it's the first time I've won anything. Apart from cracker-eating.
ko: 2등이야! 심사위원이 우리 템페 조림은 '감성이 가득하다'고, 양파 썬 건 '감정적'이래. 야... 나 뭐든 상 받은 거 처음이야. 끄루뿍 먹기 대회 빼고.
> mod+3 soc+1

[13.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Hasil try out sudah keluar. Ada yang naik, ada yang turun, ada yang menulis nama di kolom jawaban. Ibu tidak akan menyebut nama. Ibu hanya akan menatap.
en: The mock results are out. Some went up, some went down, someone wrote their name in the answer box. I won't name names. I'll just stare.
ko: 모의고사 결과가 나왔다. 오른 사람, 내린 사람, 답안 칸에 이름 쓴 사람도 있다. 이름은 안 부르겠다. 그냥 쳐다보기만 하겠다.
> mod+2 mon-2 aka-1
  id: Rayakan dengan martabak, apa pun hasilnya
  en: Celebrate with martabak, whatever the result
  ko: 결과가 어떻든 마르타박으로 축하한다
> aka+3 mod-3 soc-2
  id: Pelajari setiap jawaban yang salah
  en: Study every wrong answer
  ko: 틀린 문제를 하나하나 분석한다

---

[14.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu buatkan jamu kunyit asam. Kata tetangga, bagus untuk otak. Kata Ibu, bagus untuk semuanya. Diminum, ya. Jangan sambil meringis.
en: I've made you turmeric jamu. The neighbours say it's good for the brain. I say it's good for everything. Drink it. Without pulling that face.
ko: 강황 자무(전통 약초 음료) 만들었어. 이웃집에서 머리에 좋대. 엄마 생각엔 다 좋아. 마셔. 얼굴 찡그리지 말고.
> kes+2 mod+1 aka-1
  id: Minum sambil mengobrol dengan Ibu
  en: Drink it and chat with Mom
  ko: 엄마랑 이야기하면서 마신다
> aka+2 mod-2 soc-2
  id: Minum sekali teguk, kembali ke meja belajar
  en: Down it in one and go back to your desk
  ko: 원샷하고 책상으로 돌아간다

[15.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: (empat puluh foto) "Sis, latihan menu hari ini. Kasih nilai satu-satu, ya. Jujur. Yang nomor 27 itu bukan gosong, itu karamelisasi."
en: Sohib: (forty photos) "Sis, today's practice dishes. Rate them one by one. Honestly. Number 27 isn't burnt, it's caramelised."
ko: 소희: (사진 마흔 장) "야, 오늘 연습한 메뉴야. 하나하나 점수 매겨 줘. 솔직하게. 27번은 탄 거 아니고 캐러멜화한 거야."
> soc+2 mod+2 kes-2
  id: Nilai empat puluh foto sampai jam satu
  en: Rate all forty until one a.m.
  ko: 새벽 한 시까지 마흔 장에 점수를 매긴다
> kes+3 mod-2 soc-1
  id: "Semua sepuluh. Tidur, chef."
  en: "Ten out of ten, all of them. Sleep, chef."
  ko: "전부 10점. 자라, 셰프."

[16.0]
bg: Schoolyard
bgm: 11
id: Hari olahraga terakhir untuk kelas XII. Setelah ini tidak ada lagi lari lima putaran. Entah kenapa, itu terasa sedikit sedih.
en: The last sports day for year twelve. After this, no more five-lap runs. Somehow that feels a little sad.
ko: 3학년의 마지막 체육 대회. 이제 운동장 다섯 바퀴는 끝이다. 왠지 조금 슬프다.
> kes-2 soc+2 mod+2 aka-1
  id: Ikut semua lomba, sampai balap karung
  en: Enter everything, even the sack race
  ko: 자루 달리기까지 모든 종목에 나간다
> aka+2 mod-3 soc-2
  id: Duduk di tribun dengan kartu hafalan
  en: Sit in the stands with your flashcards
  ko: 관중석에서 암기 카드를 본다

[17.0]
bg: Canteen
bgm: 9
id: Seminggu lagi try out besar. Kantin ramai, tapi tumpukan bukumu lebih ramai. Perutmu berbunyi, bukumu tidak.
en: The big mock exam is a week away. The canteen is busy, but your pile of books is busier. Your stomach rumbles; your books don't.
ko: 큰 모의고사가 일주일 남았다. 매점은 붐비지만 네 책 더미가 더 붐빈다. 배는 꼬르륵거리고, 책은 조용하다.
> kes+2 mod+1 mon-2 aka-1
  id: Makan siang bersama Sohib
  en: Have lunch with Sohib
  ko: 소희랑 점심을 먹는다
> aka+3 kes-4 mod-2 soc-2
  id: Lewatkan semua makan hari ini demi belajar
  en: Skip every meal today to study
  ko: 공부하려고 오늘 끼니를 전부 거른다

[18.0]
bg: Bedroom
bgm: 7
id: Kamu menemukan buku harian kelas sepuluh. Halaman satu: "Target: pacar di kelas sebelas." Halaman dua: "Revisi target: nilai bagus." Halaman tiga: gambar Sohib sebagai gorengan.
en: You find your year-ten diary. Page one: "Goal: boyfriend by year eleven." Page two: "Revised goal: good grades." Page three: a drawing of Sohib as a fritter.
ko: 1학년 때 일기장을 찾았다. 1쪽: '목표: 2학년 때 남자 친구 만들기.' 2쪽: '수정된 목표: 좋은 성적.' 3쪽: 튀김으로 그린 소희.
> mod+3 soc+1 aka-2
  id: Baca semuanya dan kirim halaman tiga ke Sohib
  en: Read it all and send page three to Sohib
  ko: 전부 읽고 3쪽을 소희한테 보낸다
> aka+2 mod-2 soc-2
  id: Tulis halaman baru: target kuliah
  en: Write a new page: university goals
  ko: 새 쪽에 대학 목표를 적는다

[19.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: Tugas esai untuk berkas pendaftaran: "Siapa aku lima tahun lagi?" Jawaban "orang yang lebih tua lima tahun" sudah Ibu terima empat kali. Cukup.
en: An essay for your application files: "Who will I be in five years?" I've already received "someone five years older" four times. Enough.
ko: 지원 서류용 에세이: '5년 뒤의 나는 누구일까?' '다섯 살 더 먹은 사람'이라는 답은 벌써 네 번 받았다. 그만.
> mod+2 aka-2
  id: Tulis yang lucu saja
  en: Write something funny
  ko: 웃기게 쓴다
> aka+3 mod-3 soc-2
  id: Tulis jujur, tiga draf
  en: Write it honestly, in three drafts
  ko: 솔직하게, 초고를 세 번 쓴다

[20.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 6
id: Sis, warung Bapak lagi rame banget. Bapak nyari orang buat bantu sore ini, dibayar. Plus makan. Plus es teh yang udah legendaris itu.
en: Sis, Dad's stall is packed. He's looking for help this afternoon, paid. Plus dinner. Plus that legendary iced tea.
ko: 야, 아빠 가게가 엄청 바빠. 오늘 오후에 도와줄 사람 찾는데, 돈 준대. 밥도 주고. 그 전설의 아이스티도.
> mon+5 kes-3 aka-1
  id: Bantu di warung sampai tutup
  en: Help at the stall until closing
  ko: 가게 문 닫을 때까지 돕는다
> mon-2 aka+1 soc-2
  id: Beli sebungkus, lalu pulang belajar
  en: Buy a portion, then go home and study
  ko: 한 그릇 사 들고 집에 가서 공부한다

---

[21.0]
next: 22.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Library
bgm: 9
id: Besok tes masuk tata boga. Pecahan masih musuh bebuyutan gue, sis. Setengah tambah sepertiga itu... lima per... per apa? Per nasib?
en: The culinary entrance test is tomorrow. Fractions are still my arch-enemy, sis. A half plus a third is... five over... over what? Over fate?
ko: 내일 조리학과 입학시험이야. 분수는 여전히 내 철천지원수야. 2분의 1 더하기 3분의 1은... 뭐 분의 5였지? 운명 분의 5?
> soc+2 mod+1 kes-2
  id: Ajari dia sampai larut, pakai martabak sebagai pecahan
  en: Coach her late into the night, using martabak as fractions
  ko: 마르타박으로 분수를 설명하며 밤늦게까지 가르친다
> aka+2 mod-2 soc-2
  id: Berikan catatanmu dan pulang lebih awal
  en: Give her your notes and head home early
  ko: 노트를 건네주고 일찍 집에 간다

[22.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 11
id: Sohib lulus tes tata boga. Ia berlari keliling lapangan dua kali sambil berteriak "PECAHAN!", lalu memelukmu sampai kamu terangkat dari tanah.
en: Sohib passes the culinary entrance test. She runs two laps of the field shouting "FRACTIONS!", then hugs you so hard your feet leave the ground.
ko: 소희가 조리학과 입학시험에 합격했다. "분수!"라고 외치며 운동장을 두 바퀴 돌더니, 발이 땅에서 뜰 만큼 너를 꽉 끌어안는다.
> mod+3 soc+1

---

[23.0]
bg: Bedroom
bgm: 9
id: Malam sebelum try out besar. Di meja: tiga buku, dua stabilo, satu gelas kopi yang sudah dingin, dan kamu.
en: The night before the big mock exam. On the desk: three books, two highlighters, one cold cup of coffee, and you.
ko: 큰 모의고사 전날 밤. 책상 위엔 책 세 권, 형광펜 두 개, 식어 버린 커피 한 잔, 그리고 너.
> kes+3 aka-2
  id: Tidur jam sembilan
  en: Go to bed at nine
  ko: 아홉 시에 잔다
> aka+3 kes-3 mod-3 soc-2
  id: Satu putaran lagi semua rumus
  en: One more round of every formula
  ko: 모든 공식을 한 바퀴 더 돌린다

[24.0]
character: Mita
face: Normal
bg: Library
bgm: 6
id: Kelompok belajar terakhir. Aturannya: tidak ada yang bicara, kecuali untuk bertanya soal. Sohib sudah melanggar dua kali. Soal tentang camilan.
en: The last study group. The rule: nobody speaks, except to ask about a problem. Sohib has broken it twice already. Both questions were about snacks.
ko: 마지막 스터디 모임. 규칙: 문제 질문 말고는 아무도 말하지 않기. 소희는 벌써 두 번 어겼다. 둘 다 간식 질문이었다.
> soc+2 mod+2 mon-2 aka-1
  id: Bagikan camilan dan bisik-bisik dengan Sohib
  en: Pass round snacks and whisper with Sohib
  ko: 간식을 돌리고 소희랑 속닥거린다
> aka+3 mod-3 soc-2
  id: Patuhi aturan Mita
  en: Keep Mita's rule
  ko: 채빈이의 규칙을 지킨다

[25.0]
bg: Schoolyard
bgm: 7
id: Foto buku tahunan. Fotografer meminta semua "tersenyum natural". Tiga puluh orang tersenyum seperti sedang menahan bersin.
en: The yearbook photo. The photographer asks everyone to "smile naturally". Thirty people smile as if holding back a sneeze.
ko: 졸업 앨범 촬영. 사진사가 모두에게 '자연스럽게 웃어 달라'고 한다. 서른 명이 재채기를 참는 것처럼 웃는다.
> soc+2 mod+2 aka-1
  id: Pose aneh bersama Sohib
  en: Pull a weird pose with Sohib
  ko: 소희랑 이상한 포즈를 취한다
> aka+2 mod-2 soc-2
  id: Satu foto rapi, lalu ke perpustakaan
  en: One neat photo, then off to the library
  ko: 단정하게 한 장 찍고 도서관에 간다

[26.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ini uang pendaftaran try out dan sedikit tambahan. Jangan bilang Ayah. Dia juga sudah memberimu tambahan dan bilang "jangan bilang Ibu".
en: Here's the mock exam fee and a little extra. Don't tell Dad. He also gave you extra and said "don't tell Mom".
ko: 여기 모의고사 접수비랑 조금 더 얹었어. 아빠한테는 말하지 마. 아빠도 너한테 따로 줬으면서 "엄마한테 말하지 마"라고 했다며.
> mon+3 mod+2 aka-1
  id: Belikan martabak untuk Ibu dan Ayah
  en: Buy martabak for Mom and Dad
  ko: 엄마 아빠 드릴 마르타박을 산다
> mon+5 mod-2
  id: Simpan semuanya untuk pendaftaran kuliah
  en: Save it all for the university application
  ko: 대학 지원비로 전부 모아 둔다

---

[27.0]
next: 27.1|27.2
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Hasil try out nasional. Amplop ini tertutup dan harus diserahkan ke orang tua kalian. Tertutup. Artinya tidak dibuka. Ibu mengatakannya sambil menatap baris belakang.
en: The national mock results. These envelopes are sealed and go to your parents. Sealed. Meaning not opened. I say this looking at the back row.
ko: 전국 모의고사 결과다. 이 봉투는 밀봉된 채로 부모님께 전달해야 한다. 밀봉. 열지 말라는 뜻이다. 이 말은 뒷줄을 보면서 하는 거다.
> mod+1 soc-1
  id: Buka amplopnya di jalan pulang
  en: Open the envelope on the way home
  ko: 집에 가는 길에 봉투를 연다
> aka+1 mod-1 soc-2
  id: Serahkan ke Ibu, masih tertutup
  en: Hand it to Mom, still sealed
  ko: 밀봉된 채로 엄마께 드린다

[27.1]
next: 28.0
bg: Street
bgm: 7
id: Nilaimu lebih baik dari dugaanmu. Kamu menutup amplopnya lagi dengan nasi. Ibu tahu dalam tiga detik. "Amplop Ibu dulu juga begini," katanya.
en: Your score is better than you expected. You seal the envelope again with a grain of rice. Mom knows in three seconds. "Mine looked like this too, back then," she says.
ko: 생각보다 점수가 좋다. 밥풀로 봉투를 다시 붙인다. 엄마는 3초 만에 알아챈다. "엄마 때도 봉투가 딱 이랬지." 엄마가 말한다.
> mod+2

[27.2]
next: 28.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 8
id: Ibu membuka amplopnya di meja makan, pelan-pelan, lalu tersenyum dan menyimpan kertasnya di dompet. "Ibu mau membacanya lagi nanti. Berkali-kali."
en: Mom opens the envelope at the dinner table, slowly, then smiles and tucks the sheet into her purse. "I want to read it again later. Over and over."
ko: 엄마가 식탁에서 천천히 봉투를 연다. 그리고 미소 지으며 종이를 지갑에 넣는다. "나중에 또 읽어 볼래. 몇 번이고."
> mod+2 soc+1

[28.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Nilai try out gue naik sebelas poin, sis! Sebelas! Itu kayak naik dari sambal level satu ke level dua belas. Gue nggak tahu harus nangis atau pesan gorengan.
en: My mock score went up eleven points, sis! Eleven! That's like going from chilli sauce level one to level twelve. I don't know whether to cry or order fritters.
ko: 야, 나 모의고사 점수 11점 올랐어! 11점! 매운 소스 1단계에서 12단계로 올라간 거랑 같아. 울어야 할지 튀김을 시켜야 할지 모르겠어.
> mon-1 mod+2 soc+1
  id: "Pesan gorengan. Aku yang traktir."
  en: "Order the fritters. My treat."
  ko: "튀김 시켜. 내가 쏠게."
> aka+2 mod-2
  id: "Sebelas lagi. Ayo, kita buat target baru."
  en: "Eleven more. Come on, let's set a new target."
  ko: "11점 더. 자, 새 목표 세우자."

---

[29.0]
bg: Street
bgm: 7
id: Umurmu tujuh belas, dan itu artinya foto KTP. Antrean di kantor kecamatan tiga jam. Fotonya tiga detik. Hasilnya: kamu terlihat seperti baru mendengar kabar buruk.
en: You're seventeen: time for the ID-card photo. Three hours queuing at the district office. Three seconds for the photo. The result: you look like you've just heard terrible news.
ko: 열일곱 살이 됐으니 신분증 사진을 찍어야 한다. 구청 대기 줄 세 시간, 촬영 3초. 결과물 속 너는 방금 나쁜 소식을 들은 사람 같다.
> mod+2 soc+1 aka-1
  id: Kirim fotonya ke Sohib dan tertawa bersama
  en: Send the photo to Sohib and laugh together
  ko: 사진을 소희한테 보내고 같이 웃는다
> aka+2 mod-2
  id: Hafalkan kartu rumus selama antre
  en: Learn your formula cards in the queue
  ko: 줄 서는 동안 공식 카드를 외운다

[30.0]
bg: Principal_Office
bgm: 7
id: Hasil tes minat dari guru BK keluar. Menurut tes itu, pekerjaan yang paling cocok untukmu adalah polisi hutan. Kamu belum pernah masuk hutan.
en: The careers test from the guidance counsellor is back. According to it, the job that suits you best is forest ranger. You have never been in a forest.
ko: 진로 상담 선생님이 준 적성 검사 결과가 나왔다. 검사에 따르면 너한테 제일 잘 맞는 직업은 산림 경비원이다. 너는 숲에 가 본 적이 없다.
> mod+2 kes+1 aka-2
  id: Tonton video polisi hutan selama satu jam
  en: Spend an hour watching forest-ranger videos
  ko: 한 시간 동안 산림 경비원 영상을 본다
> aka+2 mod-1 soc-1
  id: Daftar konseling sungguhan dengan guru BK
  en: Book a proper session with the counsellor
  ko: 상담 선생님께 제대로 상담을 신청한다

[31.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Tante Wati telepon. Nadia, sepupumu, kelas sembilan, nilai matematikanya merah. Tante mau bayar kamu jadi guru lesnya, dua kali seminggu.
en: Auntie Wati rang. Your cousin Nadia, year nine, is failing maths. Auntie wants to pay you to tutor her, twice a week.
ko: 와티 이모한테서 전화 왔어. 중학교 3학년 사촌 나디아가 수학 점수가 바닥이래. 이모가 일주일에 두 번 과외해 주면 돈을 주겠대.
> mon+4 kes-2 mod-1
  id: Jadi guru les Nadia
  en: Become Nadia's tutor
  ko: 나디아의 과외 선생님이 된다
> kes+2 soc-1
  id: Kirim tautan video belajar dan istirahat
  en: Send her some tutorial videos and rest
  ko: 공부 영상 링크를 보내 주고 쉰다

[32.0]
bg: Street
bgm: 8
id: Pesta ulang tahun ketujuh belas Putri malam ini. Dress code: pastel. Ada photo booth, ada DJ, dan ada tante yang memaksa semua orang ikut poco-poco.
en: Putri's seventeenth birthday party is tonight. Dress code: pastels. There's a photo booth, a DJ, and an auntie making everyone join the line dance.
ko: 오늘 밤은 뿌뜨리의 열일곱 번째 생일 파티다. 드레스 코드는 파스텔. 포토 부스도 있고, DJ도 있고, 모두를 단체 춤에 끌어들이는 이모도 있다.
> mod+3 soc+2 mon-2 kes-1 aka-1
  id: Pakai baju pastel terbaik dan ikut poco-poco
  en: Wear your best pastels and join the line dance
  ko: 제일 예쁜 파스텔 옷을 입고 단체 춤에 낀다
> aka+2 mod-1 soc-1
  id: Titip kado lewat Sohib, lalu belajar
  en: Send a present with Sohib, then study
  ko: 소희 편에 선물을 보내고 공부한다

[33.0]
character: Rika
face: Normal
bg: Basketball_Court
bgm: 11
id: Besok wawancara beasiswaku. Latih aku, ya? Masalahnya, semua jawabanku tentang basket. "Apa kelemahanmu?" Lemparan bebas. "Apa cita-citamu?" Lemparan bebas yang lebih baik.
en: My scholarship interview is tomorrow. Help me practise? Problem is, all my answers are about basketball. "Your weakness?" Free throws. "Your dream?" Better free throws.
ko: 내일 장학금 면접이야. 연습 좀 시켜 줘. 문제는 내 대답이 전부 농구 얘기라는 거야. "약점은?" 자유투. "꿈은?" 더 나은 자유투.
> kes+2 soc+1 aka-2
  id: Wawancarai dia di lapangan, satu pertanyaan satu tembakan
  en: Interview her on court, one question per shot
  ko: 코트에서 질문 하나에 슛 하나씩 면접 연습을 한다
> aka+2 mod-2
  id: Tuliskan daftar jawaban, lalu kerjakan PR-mu sendiri
  en: Write her a list of answers, then do your own homework
  ko: 예상 답안을 적어 주고 네 숙제를 한다

[34.0]
bg: Bedroom
bgm: 7
id: Lemarimu penuh baju yang sudah tidak muat sejak kelas sepuluh. Orang-orang di internet katanya mau membeli baju bekas. Uangnya bisa untuk biaya pendaftaran kuliah.
en: Your wardrobe is full of clothes that haven't fitted since year ten. People online apparently buy second-hand clothes. The money could go towards the university application fee.
ko: 옷장에 1학년 때부터 안 맞는 옷이 가득하다. 인터넷에서 중고 옷을 사는 사람들이 있다고 한다. 그 돈은 대학 지원비에 보탤 수 있다.
> mon+4 kes-2 mod-1
  id: Foto, unggah, dan tawar-menawar sampai malam
  en: Photograph, post and haggle until late
  ko: 사진 찍고, 올리고, 밤늦게까지 흥정한다
> mod+2 aka-1
  id: Simpan semuanya. Jaket pink itu penuh kenangan
  en: Keep it all. That pink jacket holds memories
  ko: 전부 간직한다. 그 분홍 재킷엔 추억이 가득하다

[35.0]
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Aku butuh narator untuk trailer game-ku. Suaranya harus dramatis, misterius, dan bukan suaraku, karena suaraku hilang kalau ada yang mendengarkan. Lemari lab sudah jadi studio.
en: I need a narrator for my game's trailer. The voice must be dramatic, mysterious, and not mine: mine disappears whenever anyone listens. The lab cupboard is now a studio.
ko: 내 게임 예고편 내레이터가 필요해. 목소리가 극적이고 신비로워야 하고, 내 목소리면 안 돼. 누가 듣고 있으면 내 목소리는 사라지거든. 실험실 벽장을 녹음실로 만들어 놨어.
> mod+3 soc+1 aka-1 kes-1
  id: Rekam narasi di lemari lab, tiga puluh kali ulang
  en: Record the narration in the lab cupboard, thirty takes
  ko: 실험실 벽장에서 서른 번 다시 녹음한다
> aka+2 mod-1 soc-1
  id: "Setelah ujian, aku jadi naratormu."
  en: "After the exam, I'll be your narrator."
  ko: "시험 끝나면 내가 내레이터 해 줄게."

[36.0]
bg: Street
bgm: 7
id: Ayah mau mengajarimu naik motor di lapangan kompleks, "untuk persiapan kuliah". Ayah sudah menyiapkan helm, air minum, dan doa yang panjang.
en: Dad wants to teach you to ride his motorbike on the estate's field, "to get ready for university". He's brought a helmet, a bottle of water and a very long prayer.
ko: 아빠가 "대학 준비"라며 동네 공터에서 오토바이 타는 법을 가르쳐 주겠다고 한다. 헬멧이랑 물이랑 아주 긴 기도까지 준비하셨다.
> mod+2 soc+1 kes-1 aka-1
  id: Belajar naik motor dan mogok dua belas kali
  en: Learn to ride, and stall it twelve times
  ko: 오토바이를 배우다가 시동을 열두 번 꺼뜨린다
> aka+2 mod-1
  id: "Setelah ujian, Yah." Lalu belajar
  en: "After the exam, Dad." Then study
  ko: "시험 끝나고요, 아빠." 그리고 공부한다

[37.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 7
id: Nak, rekam Ibu, ya. Ibu mau ikut tren joget di internet. Tante Rina sudah dapat seratus suka. Ibu sudah latihan di dapur dari subuh. Kamu pegang ponselnya, jangan goyang.
en: Film me, love. I want to do one of those dance trends online. Auntie Rina got a hundred likes already. I've practised in the kitchen since dawn. You hold the phone, and keep it steady.
ko: 얘야, 엄마 좀 찍어 줘. 인터넷에서 유행하는 춤 챌린지 해 보려고. 리나 이모는 벌써 좋아요를 백 개나 받았어. 엄마 새벽부터 부엌에서 연습했어. 휴대폰 들고 흔들지 마.
> mod+3 soc+1 aka-1
  id: Rekam Ibu, lalu ikut joget di take kedua
  en: Film Mom, then join in on the second take
  ko: 엄마를 찍다가 두 번째 촬영엔 같이 춘다
> aka+2 mod-1
  id: Rekam satu take, lalu kembali belajar
  en: Film one take, then go back to studying
  ko: 한 번만 찍고 다시 공부하러 간다

[38.0]
bg: Classroom
bgm: 6
id: Kipas angin kelas rusak di minggu terpanas tahun ini. Tiga puluh orang mengipasi diri dengan buku soal. Bu Guru mengajar sambil memegang es batu.
en: The classroom fan breaks in the hottest week of the year. Thirty people fan themselves with practice books. The teacher lectures holding an ice cube.
ko: 하필 올해 가장 더운 주에 교실 선풍기가 고장 났다. 서른 명이 문제집으로 부채질을 한다. 선생님은 얼음을 쥔 채 수업한다.
> kes+2 mod+1 aka-2
  id: Tidur siang sebentar di meja
  en: Take a quick nap on your desk
  ko: 책상에 엎드려 잠깐 잔다
> aka+2 kes-1 mod-1
  id: Tetap mencatat, keringat dan semuanya
  en: Keep taking notes, sweat and all
  ko: 땀을 흘리면서도 계속 필기한다

[39.0]
character: Mita
face: Normal
bg: Library
bgm: 6
id: Aku harus memilih antara dua fakultas hukum. Aku sudah membuat tabel untung-rugi: empat puluh satu baris. Baris empat puluh dua kubiarkan kosong. Aku belum tahu isinya.
en: I have to choose between two law faculties. I've made a pros-and-cons table: forty-one rows. I've left row forty-two empty. I don't know yet what goes in it.
ko: 법대 두 곳 중에 하나를 골라야 해. 장단점 표를 만들었어. 마흔한 줄. 마흔두 번째 줄은 비워 뒀어. 거기 뭘 쓸지 아직 모르겠어.
> soc+1 aka+1 mod-1 kes-1
  id: Periksa empat puluh satu baris itu bersamanya
  en: Go through all forty-one rows with her
  ko: 채빈이랑 마흔한 줄을 하나하나 따져 본다
> mod+2 aka-1
  id: Tulis di baris empat puluh dua: "bakso dulu", lalu ajak dia makan
  en: Write in row forty-two: "meatball soup first", then take her for some
  ko: 마흔두 번째 줄에 '박소 먼저'라고 쓰고 채빈이를 데리고 먹으러 간다

[40.0]
bg: Schoolyard
bgm: 11
id: Tes kebugaran terakhir kelas XII: lari bolak-balik mengikuti bunyi bip yang makin cepat. Rika berdiri di pinggir lapangan, berteriak seolah ini final nasional.
en: Year twelve's last fitness test: the bleep test, shuttle runs to beeps that keep getting faster. Rika stands at the side shouting as if it's the national final.
ko: 3학년 마지막 체력 측정, 점점 빨라지는 삐 소리에 맞춰 왕복 달리기를 한다. 윤숙이는 전국 결승전이라도 되는 듯 옆에서 소리를 지른다.
> kes+2 soc+1 mod+1 aka-2
  id: Lari sampai level sepuluh, diiringi teriakan Rika
  en: Run to level ten, with Rika yelling you on
  ko: 윤숙이의 함성을 들으며 10단계까지 달린다
> aka+2 soc-1 mod-1
  id: Berhenti sopan di level lima, lalu belajar di tempat teduh
  en: Stop politely at level five and revise in the shade
  ko: 5단계에서 얌전히 멈추고 그늘에서 공부한다

---

[41.0]
bg: Bedroom
bgm: 7
id: Tetangga hajatan. Organ tunggal dipasang tepat di bawah jendela kamarmu, dan biduannya baru pemanasan. Jam menunjukkan pukul delapan. Acaranya sampai tengah malam.
en: The neighbours are holding a wedding. The keyboard band is set up right under your window, and the singer is only warming up. The clock says eight. It goes on until midnight.
ko: 옆집에 잔치가 열렸다. 키보드 밴드가 하필 네 방 창문 바로 밑에 자리를 잡았고, 가수는 이제 막 목을 풀기 시작했다. 시계는 여덟 시. 잔치는 자정까지다.
> mod+3 soc+1 kes-2 aka-1
  id: Keluar dan ikut berjoget bersama tetangga
  en: Go out and dance with the neighbours
  ko: 나가서 이웃들이랑 같이 춤춘다
> kes+2 mod-2
  id: Pakai penyumbat telinga dan tidur
  en: Put in earplugs and go to sleep
  ko: 귀마개를 끼고 잔다

[42.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Paket dari kampus tata boga datang, sis! Isinya celemek dengan nama gue dibordir. Dibordir! Gue mau foto pakai celemek ini di tiga puluh tempat. Lo fotografernya.
en: A parcel from the culinary school, sis! There's an apron inside with my name embroidered on it. Embroidered! I want photos in this apron in thirty places. You're the photographer.
ko: 야, 조리학교에서 소포 왔어! 안에 내 이름이 수 놓인 앞치마가 있어. 수 놓였다고! 이거 입고 서른 군데에서 사진 찍을 거야. 사진사는 너야.
> soc+1 mod+2 kes-1 aka-1
  id: Jadi fotografer celemek keliling kota
  en: Be the apron photographer all round town
  ko: 앞치마 사진사가 되어 동네를 누빈다
> aka+2 mod-1 soc-1
  id: Tiga foto terbaik, lalu kembali belajar
  en: Three best shots, then back to studying
  ko: 제일 잘 나온 세 장만 찍고 공부하러 간다

[43.0]
bg: Library
bgm: 7
id: Perpustakaan dapat lima beanbag baru. Sehari kemudian muncul tulisan: "DILARANG TIDUR DI BEANBAG". Di bawahnya, lebih kecil: "Termasuk yang kelas XII."
en: The library has got five new beanbags. A day later a sign appears: "NO SLEEPING ON THE BEANBAGS". Underneath, smaller: "Year twelve included."
ko: 도서관에 빈백 다섯 개가 새로 들어왔다. 하루 뒤 안내문이 붙었다. '빈백에서 잠자기 금지'. 그 아래 작은 글씨로 '3학년 포함'.
> kes+2 mod+1 aka-2
  id: Uji beanbag-nya. Demi ilmu pengetahuan
  en: Test a beanbag. For science
  ko: 빈백을 시험해 본다. 과학을 위해서
> aka+2 mod-1
  id: Ambil kursi kayu dekat jendela dan belajar
  en: Take the wooden chair by the window and study
  ko: 창가 나무 의자에 앉아 공부한다

[44.0]
bg: Street
bgm: 10
id: Hujan semalaman, dan jalan depan rumah tergenang setinggi lutut. Sekolah dipulangkan lebih awal. Tetangga sebelah sibuk mengangkat kulkas ke atas meja.
en: It rained all night, and the street outside is knee-deep. School sends everyone home early. The neighbours are busy lifting their fridge onto the table.
ko: 밤새 비가 와서 집 앞 길이 무릎까지 잠겼다. 학교는 일찍 끝났다. 옆집은 냉장고를 식탁 위로 올리느라 바쁘다.
> soc+2 mod+1 kes-2
  id: Bantu tetangga mengangkat barang
  en: Help the neighbours lift their things
  ko: 이웃의 짐 옮기는 것을 돕는다
> aka+2 mod-1
  id: Belajar di dekat jendela sambil menunggu air surut
  en: Study by the window while the water goes down
  ko: 물이 빠지길 기다리며 창가에서 공부한다

[45.0]
bg: Street
bgm: 7
id: Jam sebelas malam. Dari ujung gang terdengar "tek-tek-tek": gerobak nasi goreng lewat. Bunyinya makin dekat, seperti sedang memanggil namamu.
en: Eleven at night. From the end of the lane comes a "tek-tek-tek": the fried-rice cart is coming. The sound gets closer, as if it were calling your name.
ko: 밤 열한 시. 골목 끝에서 '딱딱딱' 소리가 들린다. 볶음밥 수레가 지나간다. 소리가 네 이름을 부르는 것처럼 점점 가까워진다.
> mon-2 mod+3 kes-1
  id: Lari keluar dan pesan sepiring, pedas
  en: Run out and order a plate, spicy
  ko: 뛰어나가서 매운맛으로 한 접시 주문한다
> kes+2 mod-1
  id: Minum segelas air dan tidur
  en: Drink a glass of water and go to bed
  ko: 물 한 잔 마시고 잔다

[46.0]
bg: Bedroom
bgm: 7
id: Seekor cicak jatuh dari langit-langit tepat di atas buku fisikamu, di halaman gerak parabola. Kalian saling menatap. Cicaknya tidak terlihat ingin pindah.
en: A gecko drops from the ceiling right onto your physics book, on the page about projectile motion. You stare at each other. The gecko shows no sign of moving.
ko: 천장에서 도마뱀붙이가 떨어져 하필 물리책 포물선 운동 쪽에 앉았다. 서로 빤히 쳐다본다. 도마뱀붙이는 비킬 생각이 없어 보인다.
> aka+2 kes-2 mod-1
  id: Berunding: cicak dapat langit-langit, kamu dapat meja. Lanjut belajar
  en: Negotiate: the gecko gets the ceiling, you get the desk. Study on
  ko: 협상한다. 천장은 도마뱀붙이, 책상은 너. 계속 공부한다
> kes+2 mod-1
  id: Kabur ke kamar Ibu dan tidur di sana
  en: Flee to Mom's room and sleep there
  ko: 엄마 방으로 도망가서 거기서 잔다

[47.0]
bg: Classroom
bgm: 6
id: Latihan paduan suara untuk wisuda sudah dimulai, padahal wisudanya masih semester depan. Pelatihnya bilang suara alto kurang. Semua orang langsung melihatmu.
en: Choir practice for graduation has started, though graduation is next semester. The conductor says the altos are short. Everyone immediately looks at you.
ko: 졸업식 합창 연습이 벌써 시작됐다. 졸업은 다음 학기인데. 지휘 선생님이 알토가 부족하다고 하자 모두가 일제히 너를 본다.
> soc+1 mod+2 aka-1 kes-1
  id: Nyanyi alto di barisan depan
  en: Sing alto in the front row
  ko: 맨 앞줄에서 알토를 부른다
> aka+1 mod-1
  id: Pura-pura bernyanyi dari belakang sambil menghafal
  en: Mime from the back row while memorising
  ko: 뒷줄에서 입만 벙긋하며 암기한다

[48.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 10
id: (suara serak) Ibu cuma flu, Nak. Nanti juga sembuh. Kamu belajar saja. ...Tapi kalau kamu lewat dapur, Ibu nggak nolak teh hangat.
en: (hoarsely) It's only a cold, love. It'll pass. You go and study. ...But if you're passing the kitchen, I wouldn't say no to a hot tea.
ko: (쉰 목소리로) 그냥 감기야, 얘야. 곧 나을 거야. 너는 공부해. ...근데 부엌 지나가면 따뜻한 차 한 잔은 사양 안 할게.
> mod+2 soc+1 kes-1 aka-1
  id: Buatkan teh dan sup ayam, lalu temani Ibu
  en: Make her tea and chicken soup, and keep her company
  ko: 차와 닭고기 수프를 만들어 드리고 곁에 있는다
> mon-2 aka+2
  id: Pesan sup lewat aplikasi, lalu kembali belajar
  en: Order soup on the app, then go back to studying
  ko: 앱으로 수프를 주문하고 다시 공부한다

[49.0]
bg: Classroom
bgm: 8
id: Kelas XII merekam video perpisahan untuk para guru. Setiap orang dapat satu menit di depan kamera. Sohib sudah memakai tujuh menit dan belum sampai ke intinya.
en: Year twelve is recording a farewell video for the teachers. Everyone gets one minute on camera. Sohib has used seven and hasn't reached the point yet.
ko: 3학년이 선생님들께 드릴 작별 영상을 찍는다. 한 사람당 카메라 앞에서 1분. 소희는 벌써 7분을 썼는데 아직 본론에 못 들어갔다.
> soc+1 mod+2 aka-1
  id: Rekam pesan panjang untuk Bu Guru
  en: Record a long message for the teacher
  ko: 선생님께 긴 메시지를 남긴다
> aka+2 soc-1 mod-1
  id: Pegang kertas bertuliskan "TERIMA KASIH" dan kembali belajar
  en: Hold up a sign that says "THANK YOU" and get back to work
  ko: '감사합니다'라고 쓴 종이를 들고 찍은 뒤 공부하러 간다

[50.0]
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Beasiswanya dapat! Syaratnya nilai ujianku harus tetap bagus, jadi aku tetap butuh guru fisika. Tapi hari ini... main satu lawan satu dulu, yuk?
en: I got the scholarship! The condition is my exam grades have to stay good, so I still need a physics teacher. But today... one-on-one first?
ko: 장학금 받았어! 조건은 시험 성적 유지라서 물리 선생님은 여전히 필요해. 근데 오늘은... 일대일 한 판 먼저 할래?
> kes+2 mod+2 aka-2
  id: Main satu lawan satu sampai gelap
  en: Play one-on-one until it's dark
  ko: 어두워질 때까지 일대일을 한다
> aka+2 mod-1 kes-1
  id: Tos, lalu buka buku fisika bersama
  en: High-five, then open the physics book together
  ko: 하이파이브하고 같이 물리책을 편다

[51.0]
bg: Park
bgm: 6
id: Minggu sore, taman kota penuh keluarga dan penjual jajanan. Agnes dan Sohib mengirim foto dari bangku dekat air mancur: "Kursi ketiga kosong."
en: Sunday afternoon, the city park is full of families and snack sellers. Agnes and Sohib send a photo from a bench by the fountain: "The third seat is free."
ko: 일요일 오후, 시민 공원이 가족들과 간식 장수들로 붐빈다. 순덕이와 소희가 분수대 옆 벤치에서 사진을 보낸다. "세 번째 자리 비어 있음."
> mod+2 soc+1 mon-2
  id: Duduk di kursi ketiga
  en: Take the third seat
  ko: 세 번째 자리에 앉는다
> kes+2 aka-1
  id: Jogging satu putaran, lalu pulang
  en: Jog one lap, then head home
  ko: 한 바퀴 뛰고 집에 간다

---

[52.0]
next: 53.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Ujian semester seminggu lagi, lalu tinggal satu semester. Akademis di bawah 75 berarti mengulang kelas XII. Ibu tidak mau melihat wajah kalian lagi. Maksud Ibu, di kelas ini.
en: The semester exam is a week away, then there's one semester left. Academics below 75 means repeating year twelve. I don't want to see your faces again. In this room, I mean.
ko: 학기말 시험이 일주일 남았다. 그게 끝나면 딱 한 학기 남는다. 학업 점수가 75 미만이면 3학년을 다시 다녀야 한다. 선생님은 너희 얼굴 다시 보기 싫다. 이 교실에서 말이야.
> aka+2 mod-2
  id: Tulis jadwal tujuh hari, jam per jam
  en: Write a seven-day timetable, hour by hour
  ko: 일주일 계획표를 시간 단위로 짠다
> mon-1 mod+2
  id: Beli stabilo semua warna dulu
  en: Buy highlighters in every colour first
  ko: 일단 형광펜을 색깔별로 산다

[53.0]
next: 54.0
bg: Bedroom
bgm: 9
id: Tumpukan soal latihan di mejamu sudah lebih tinggi dari lampu belajar. Lampunya sekarang menerangi sisi samping tumpukan itu.
en: The pile of practice papers on your desk is now taller than the desk lamp. The lamp lights up the side of the pile.
ko: 책상 위 문제지 더미가 스탠드보다 높아졌다. 이제 스탠드는 더미의 옆면을 비춘다.
> aka+3 kes-2 mod-2
  id: Kerjakan tiga paket malam ini
  en: Do three papers tonight
  ko: 오늘 밤 세 세트를 푼다
> kes+2 mod+1 aka-1
  id: Satu paket, lalu tidur
  en: One paper, then bed
  ko: 한 세트만 풀고 잔다

[54.0]
next: 55.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Kuis cabai, sis. Gue tanya, lo jawab. Salah, makan satu cabai rawit. Benar, gue yang makan. Gue udah siap susu sekotak.
en: Chilli quiz, sis. I ask, you answer. Wrong, you eat a bird's-eye chilli. Right, I eat one. I've got a carton of milk ready.
ko: 고추 퀴즈다. 내가 묻고 네가 답해. 틀리면 네가 청양고추 하나 먹고, 맞히면 내가 먹어. 우유 한 팩 준비해 놨어.
> aka+2 mod+1 kes-2
  id: Main kuis cabai sampai bel
  en: Play the chilli quiz until the bell
  ko: 종 칠 때까지 고추 퀴즈를 한다
> aka+2 mod-2
  id: Kuis diri sendiri dengan tenang di perpustakaan
  en: Quiz yourself quietly in the library
  ko: 도서관에서 조용히 혼자 문제를 낸다

[55.0]
next: 56.0
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Aku punya trik menghafal: rumus kuanggap pesanan pelanggan. "Satu sinus, es, cosinus-nya dipisah." Aneh, tapi aku belum pernah salah mencatat pesanan. Mau kuajari?
en: I've got a memory trick: I treat formulas like customers' orders. "One sine, iced, cosine on the side." Strange, but I've never got an order wrong. Want me to teach you?
ko: 나 암기 비법 있어. 공식을 손님 주문처럼 외우는 거야. "사인 하나, 아이스로, 코사인은 따로." 이상하지만 나 주문 틀린 적 한 번도 없어. 가르쳐 줄까?
> aka+2 soc+1 kes-1 mod-1
  id: Latihan metode pesanan kafe bersama Agnes
  en: Practise the cafe-order method with Agnes
  ko: 순덕이랑 카페 주문 암기법을 연습한다
> kes+2 mod-1
  id: "Besok saja. Aku mau tidur cepat."
  en: "Tomorrow. I want an early night."
  ko: "내일 하자. 오늘은 일찍 잘래."

[56.0]
next: 57.0
character: Lena
face: Happy
bg: Chat_-_Chatroom
bgm: 7
id: Lena: "Aku bikin aplikasi yang mengunci semua game di ponselmu sampai kamu menjawab dua puluh soal. Semua game. Termasuk game-ku. Ini pengorbanan terbesarku."
en: Lena: "I made an app that locks every game on your phone until you answer twenty questions. Every game. Mine included. It's my greatest sacrifice."
ko: 수정: "휴대폰 게임을 전부 잠그고 문제 스무 개를 풀어야 풀리는 앱을 만들었어. 게임 전부. 내 게임까지. 이게 내 최대의 희생이야."
> aka+2 mod-2
  id: Pasang aplikasinya
  en: Install the app
  ko: 앱을 설치한다
> mod+2 aka-1
  id: Pasang, lalu hapus sepuluh menit kemudian
  en: Install it, then delete it ten minutes later
  ko: 설치했다가 10분 뒤에 지운다

[57.0]
next: 58.0
bg: School_Gate
bgm: 7
id: Pekan ujian, dan Pak Satpam punya aturan baru: setiap murid menjawab satu soal sebelum masuk gerbang. Soal hari ini: "Ibu kota Australia?" Antrean mulai panik.
en: Exam week, and the security guard has a new rule: every student answers one question at the gate. Today's: "Capital of Australia?" The queue begins to panic.
ko: 시험 주간, 경비 아저씨에게 새 규칙이 생겼다. 교문을 통과하려면 문제 하나씩 맞혀야 한다. 오늘의 문제: "호주의 수도는?" 줄이 술렁이기 시작한다.
> soc+1 mod+1 kes-1
  id: Jawab, lalu bisikkan jawabannya ke antrean di belakangmu
  en: Answer, then whisper it to the queue behind you
  ko: 답하고 나서 뒷사람들에게 정답을 속삭여 준다
> aka+2 kes-1 mod-1
  id: Jawab, lalu bergegas ke kelas untuk mengulang
  en: Answer, then hurry to class to revise
  ko: 답하고 서둘러 교실로 가서 복습한다

[58.0]
next: 59.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Seragammu sudah Ibu setrika dua kali, biar lipatannya tajam. Besok try out terakhir, lusa ujian. Tidur cepat, ya? Ibu sudah sering lihat lampu kamarmu menyala jam dua.
en: I've ironed your uniform, twice, so the creases are sharp. Tomorrow's the last mock exam, and the real one is the day after. Early night tonight? I've seen your light on at two a.m. often enough.
ko: 교복은 엄마가 두 번 다려 놨어. 주름 빳빳하게. 내일은 마지막 모의고사, 모레는 진짜 시험이잖아. 오늘은 일찍 자, 응? 새벽 두 시에 네 방 불 켜진 거 많이 봤어.
> kes+3 aka-1
  id: "Iya, Bu. Tidur jam sembilan."
  en: "Yes, Mom. Bed at nine."
  ko: "네, 엄마. 아홉 시에 잘게요."
> aka+2 kes-2 mod-1
  id: Pura-pura tidur, lalu belajar dengan senter
  en: Pretend to sleep, then study by torchlight
  ko: 자는 척하고 손전등을 켜서 공부한다

[59.0]
next: 60.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Try out terakhir, sehari sebelum ujian. Soalnya dibuat para guru semalaman, ditemani kopi. Kalau ada soal yang terasa kejam, itu bukan kebetulan.
en: The last mock exam, the day before the exam. The teachers wrote it overnight, on coffee. If a question feels cruel, that is no accident.
ko: 마지막 모의고사다. 시험 바로 전날이지. 선생님들이 커피를 마셔 가며 밤새 만든 문제다. 잔인하게 느껴지는 문제가 있다면 우연이 아니다.
> aka+2 kes-1 mod-1
  id: Kerjakan dengan serius, seperti ujian sungguhan
  en: Take it seriously, as if it were the real thing
  ko: 실전처럼 진지하게 푼다
> kes+2 mod+1 aka-1
  id: Kerjakan yang mudah saja, lalu tidur di UKS
  en: Do only the easy ones, then nap in the sick room
  ko: 쉬운 문제만 풀고 보건실에서 잔다

[60.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: School_Gate
bgm: 6
id: Pagi ujian. Sohib sudah menunggu di gerbang dengan dua kotak bekal: "Gue yang masak. Tenang, bukan yang nomor 27." Hitung mundur di kelas tinggal satu angka.
en: Exam morning. Sohib is waiting at the gate with two lunch boxes: "I cooked. Relax, it's not number 27." The classroom countdown is down to one number.
ko: 시험 날 아침. 소희가 도시락 두 개를 들고 교문에서 기다린다. "내가 만들었어. 걱정 마, 27번 아니야." 교실의 디데이 달력은 숫자 하나만 남았다.
>
