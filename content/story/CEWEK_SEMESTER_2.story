# Semester 2, female route (short for now; OUTLINE.md has the full plan of the semester).
# The heart of it is kept: the girl closest to the player (flag 1) asks to meet her, and saying
# yes makes the relationship (flag 2, CG <Name>_2).

[1.0]
next: 1.1
bg: School_Gate
bgm: 6
id: Semester dua dimulai. Liburan terasa sebentar sekali; seragammu masih wangi setrika.
en: Semester two begins. The holidays felt far too short; your uniform still smells of the iron.
ko: 2학기가 시작됐다. 방학은 너무 짧았다. 교복에서 아직 다림질 냄새가 난다.
>

[1.1]
next: 2.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis! Liburan gue cuma tidur, makan, tidur lagi. Produktif banget pokoknya. Lo gimana?
en: Sis! All I did on holiday was sleep, eat and sleep again. Super productive. How about you?
ko: 야! 난 방학 내내 자고, 먹고, 또 잤어. 완전 생산적이었지. 넌?
> soc+1 mod+1
  id: "Sama, sis."
  en: "Same, sis."
  ko: "나도 마찬가지야."
> aka+1
  id: "Aku mencicil materi semester dua."
  en: "I got a head start on this semester."
  ko: "2학기 예습했어."

[2.0]
next: 3.0
multibranch
require:
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: Selamat datang di semester dua. Pelajarannya makin sulit, PR-nya makin banyak, tapi kalian makin pintar. Semoga.
en: Welcome to semester two. The lessons get harder, the homework piles up, but you get cleverer. Hopefully.
ko: 2학기에 온 걸 환영한다. 수업은 어려워지고 숙제는 늘지만, 너희도 똑똑해질 거야. 아마도.
> aka+2 mod-1
  id: Catat semuanya
  en: Take notes on everything
  ko: 모든 걸 필기한다
> mod+1 aka-1
  id: Melamun ke luar jendela
  en: Daydream out of the window
  ko: 창밖을 보며 멍때린다

[2.0]
next: 2.1|3.0
multibranch
require: Mita_1_1
character: Mita
face: Blush
bg: Classroom
bgm: 8
id: [namaplayer]... sepulang sekolah, bisa ke perpustakaan sebentar? Ada yang mau kubilang. Jangan telat. Kali ini benar-benar jangan.
en: [namaplayer]... after school, could you come to the library for a moment? There's something I want to say. Don't be late. Really, not this time.
ko: [namaplayer]... 방과 후에 잠깐 도서관에 와 줄래? 하고 싶은 말이 있어. 늦지 마. 이번만큼은 진짜로.
> mod+1
  id: "Aku pasti datang."
  en: "I'll be there."
  ko: "꼭 갈게."
> aka+1
  id: "Maaf, aku ada les."
  en: "Sorry, I have tutoring."
  ko: "미안, 나 학원 가야 해."

[2.0]
next: 2.2|3.0
multibranch
require: Rika_1_1
character: Rika
face: Blush
bg: Basketball_Court
bgm: 8
id: Eh, [namaplayer]. Nanti sore ke lapangan, ya? Bukan buat latihan. Ya... sedikit latihan. Tapi ada yang mau kubilang juga.
en: Hey, [namaplayer]. Come to the court this afternoon? Not for practice. Well... a little practice. But there's something I want to tell you too.
ko: 저기, [namaplayer]. 오늘 오후에 농구장 올래? 연습하러 오라는 건 아니고. 음... 연습도 조금. 근데 할 말도 있어.
> mod+1
  id: "Aku datang."
  en: "I'll come."
  ko: "갈게."
> aka+1
  id: "Maaf, aku harus belajar."
  en: "Sorry, I have to study."
  ko: "미안, 공부해야 해."

[2.0]
next: 2.3|3.0
multibranch
require: Agnes_1_1
character: Agnes
face: Blush
bg: Cafe
bgm: 8
id: Aku libur kerja hari Sabtu ini. Pertama kalinya sebulan. Kamu... mau jalan ke taman? Aku yang bawa bekal.
en: I've got this Saturday off work. First time in a month. Would you... like to go to the park? I'll bring the food.
ko: 이번 토요일에 알바 쉬어. 한 달 만에 처음이야. 너... 공원에 같이 갈래? 도시락은 내가 싸 갈게.
> mod+1
  id: "Mau sekali."
  en: "I'd love to."
  ko: "좋아, 가자."
> aka+1
  id: "Maaf, aku sudah ada janji."
  en: "Sorry, I already have plans."
  ko: "미안, 선약이 있어."

[2.0]
next: 2.4|3.0
multibranch
require: Lena_1_1
character: Lena
face: Blush
bg: Computer_Lab
bgm: 8
id: Aku bikin level rahasia di "Kucing Ninja". Cuma bisa dibuka satu orang. Kamu. Datang ke lab sepulang sekolah, ya?
en: I made a secret level in "Ninja Cat". Only one person can unlock it. You. Come to the lab after school?
ko: "닌자 고양이"에 비밀 레벨을 만들었어. 열 수 있는 사람은 딱 한 명이야. 너. 방과 후에 컴퓨터실로 올래?
> mod+1
  id: "Aku penasaran. Aku datang."
  en: "Now I'm curious. I'll come."
  ko: "궁금하다. 갈게."
> aka+1
  id: "Lain kali, ya."
  en: "Maybe another time."
  ko: "다음에 할게."

[2.1]
next: 3.0
flag: Mita_1
interest: 1
character: Mita
bg: Library
bgm: 8
cg: Mita_2
id: Di antara rak buku sejarah, Mita menyerahkan sepucuk surat dengan tulisan tangan yang sangat rapi. "Aku suka kamu. Sudah. Itu saja. Jangan lihat aku begitu."
en: Between the history shelves, Mita hands you a letter in very neat handwriting. "I like you. There. That's all. Don't look at me like that."
ko: 역사책 서가 사이에서 채빈이가 아주 반듯한 글씨로 쓴 편지를 건넨다. "나 너 좋아해. 됐지. 그게 다야. 그렇게 쳐다보지 마."
> mod+3

[2.2]
next: 3.0
flag: Rika_1
interest: 1
character: Rika
bg: Basketball_Court
bgm: 8
cg: Rika_2
id: Rika melempar bola ke ring dan meleset untuk pertama kalinya. "Tuh, kan, aku gugup. Aku suka kamu, [namaplayer]. Kalau kamu juga, tangkap bolanya!" Kamu menangkapnya.
en: Rika shoots and misses for the very first time. "See, I'm nervous. I like you, [namaplayer]. If you feel the same, catch the ball!" You catch it.
ko: 윤숙이가 슛을 던졌는데 처음으로 빗나갔다. "봐, 나 긴장했잖아. 나 너 좋아해, [namaplayer]. 너도 그렇다면 공 잡아!" 너는 공을 잡았다.
> mod+3

[2.3]
next: 3.0
flag: Agnes_1
interest: 1
character: Agnes
bg: Park
bgm: 8
cg: Agnes_2
id: Di bawah pohon flamboyan, Agnes membuka kotak bekal berbentuk hati. "Aku nggak pandai ngomong. Jadi aku masak saja. Artinya... ya, itu artinya."
en: Under a flame tree, Agnes opens a heart-shaped lunch box. "I'm not good with words. So I cooked instead. It means... well, that's what it means."
ko: 봉황목 아래에서 순덕이가 하트 모양 도시락을 연다. "난 말을 잘 못해. 그래서 요리를 했어. 이게 무슨 뜻이냐면... 그래, 그런 뜻이야."
> mod+3 kes+1

[2.4]
next: 3.0
flag: Lena_1
interest: 1
character: Lena
bg: Computer_Lab
bgm: 8
cg: Lena_2
id: Level rahasia itu ternyata satu ruangan kecil berpiksel. Di dinding tertulis: "Player 2, mau main bareng selamanya?" Lena pura-pura sibuk memperbaiki kabel.
en: The secret level turns out to be one small pixel room. On the wall it says: "Player 2, want to play together forever?" Lena pretends to be busy fixing a cable.
ko: 비밀 레벨은 작은 픽셀 방 하나였다. 벽에 이렇게 쓰여 있다. "플레이어 2, 영원히 같이 할래?" 수정이는 케이블을 고치는 척한다.
> mod+3

[3.0]
next: 4.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Kamu senyum-senyum sendiri dari tadi. Ada apa, hayo? ...Ya sudah, Ibu tidak tanya. Tapi makan dulu.
en: You've been smiling to yourself all evening. What's going on? ...Fine, I won't ask. But eat first.
ko: 아까부터 혼자 웃고 있네. 무슨 일 있지? ...알았어, 안 물어볼게. 그래도 밥부터 먹어.
> kes+2 mod+1
  id: Makan dengan lahap
  en: Eat heartily
  ko: 맛있게 먹는다
> aka+2 mod-1
  id: Makan cepat, lalu belajar
  en: Eat quickly, then study
  ko: 빨리 먹고 공부한다

[4.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Semester ini lebih singkat dari yang kalian kira. Ujian sudah dekat. Yang belum belajar, mulailah hari ini. Yang sudah, teruskan.
en: This semester is shorter than you think. The exam is close. If you haven't started studying, start today. If you have, keep going.
ko: 이번 학기는 생각보다 짧다. 시험이 코앞이야. 아직 공부 안 한 사람은 오늘 시작하고, 한 사람은 계속해라.
> aka+3 mod-2
  id: Belajar sungguh-sungguh
  en: Study seriously
  ko: 열심히 공부한다
> mod+1 aka-1
  id: Besok saja
  en: Tomorrow
  ko: 내일 하지 뭐
