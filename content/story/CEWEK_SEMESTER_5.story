# Semester 5, female route: year twelve, the future. A short semester of twenty-eight days that
# ends when its script runs out; the exam gate needs academics of 75.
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
#   days 27-28  the sealed results envelope ("5/27/1", Ingin Tahu: open it), exam morning
#               (narration without effects: the semester ends on it)
#
# Flags: none are raised. Interest: +1 on day 1 (tutoring Sohib), +1 on day 11 (the contest).
# Balance as in the semesters before: the first answer mostly goes out, the second mostly
# studies; day 17 is the exception (the second answer skips meals to study).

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
id: Aku mau masuk fakultas hukum. Aku sudah menulis target untuk setiap minggu sampai ujian. Kamu mau menyusun targetmu bersamaku? Dua orang saling mengingatkan lebih kuat dari satu.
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
en: My savings cover the university enrolment fee! All that's left is the grades. Study with me at the cafe? Tea's discounted for staff's friends.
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
id: Kamu menemukan buku harian kelas sepuluh. Halaman satu: "Target: punya pacar di kelas sebelas." Halaman dua: "Revisi target: punya nilai bagus." Halaman tiga: gambar Sohib sebagai gorengan.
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
bg: School_Gate
bgm: 6
id: Pagi ujian. Sohib sudah menunggu di gerbang dengan dua kotak bekal: "Gue yang masak. Tenang, bukan yang nomor 27." Hitung mundur di kelas tinggal satu angka.
en: Exam morning. Sohib is waiting at the gate with two lunch boxes: "I cooked. Relax, it's not number 27." The classroom countdown is down to one number.
ko: 시험 날 아침. 소희가 도시락 두 개를 들고 교문에서 기다린다. "내가 만들었어. 걱정 마, 27번 아니야." 교실의 디데이 달력은 숫자 하나만 남았다.
>
