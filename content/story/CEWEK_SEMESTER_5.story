# Semester 5, female route (short for now; OUTLINE.md has the full plan). From this semester a
# relationship only holds with "Interest" 7 or more, so the couple scenes ask for it too.

[1.0]
next: 2.0
bg: Classroom
bgm: 9
id: Kelas XII. Di dinding kelas tergantung hitung mundur menuju ujian nasional. Angkanya besar, merah, dan tidak ramah.
en: Year twelve. A countdown to the national exam hangs on the classroom wall. The numbers are big, red and unfriendly.
ko: 3학년이 됐다. 교실 벽에 수능 디데이 달력이 걸렸다. 숫자는 크고, 빨갛고, 불친절하다.
>

[2.0]
next: 3.0
multibranch
require:
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Library
bgm: 7
id: Sis, gue mau daftar kuliah jurusan kuliner. Jangan ketawa. Oke, ketawa sedikit boleh. Tapi bantuin gue belajar matematika dasar, ya.
en: Sis, I want to apply for culinary school. Don't laugh. Okay, a little laugh is fine. But help me study basic maths, yeah?
ko: 야, 나 조리학과 지원할 거야. 웃지 마. 그래, 조금은 웃어도 돼. 대신 기초 수학 공부 좀 도와줘.
> aka+2 soc+2 mod-1
  id: "Ayo belajar bareng, calon koki."
  en: "Let's study, future chef."
  ko: "같이 공부하자, 미래의 셰프."
> aka+2 soc-1
  id: "Aku fokus ke belajarku sendiri dulu."
  en: "I need to focus on my own studies."
  ko: "나 먼저 내 공부에 집중할게."

[2.0]
next: 3.0
multibranch
require: Mita_2_2,Interest_7_99
interest: 2|0
character: Mita
face: Happy
bg: Library
bgm: 8
id: Aku mau masuk fakultas hukum. Kalau kamu? Kita susun target bersama, ya. Dua orang yang saling mengingatkan lebih kuat dari satu.
en: I want to study law. What about you? Let's set our goals together. Two people reminding each other are stronger than one.
ko: 난 법대에 가고 싶어. 너는? 우리 목표를 같이 세우자. 서로 챙겨 주는 두 사람이 혼자보다 강하잖아.
> aka+3 mod+1
  id: Susun target bersama Mita
  en: Set goals with Mita
  ko: 채빈이와 목표를 세운다
> aka+1 mod-1
  id: "Aku belum tahu mau ke mana."
  en: "I don't know what I want yet."
  ko: "난 아직 모르겠어."

[2.0]
next: 3.0
multibranch
require: Rika_2_2,Interest_7_99
interest: 2|0
character: Rika
face: Happy
bg: Basketball_Court
bgm: 8
id: Aku dapat tawaran beasiswa olahraga! Tapi syaratnya nilai rapor minimal delapan. Ajari aku fisika, ya? Aku ajari kamu lay-up.
en: I got offered a sports scholarship! But I need report grades of at least eight. Teach me physics? I'll teach you lay-ups.
ko: 나 체육 장학생 제안 받았어! 근데 성적이 8점 이상이어야 한대. 물리 좀 가르쳐 줘. 난 너한테 레이업 가르쳐 줄게.
> aka+2 kes+1 mod+1
  id: "Fisika ditukar lay-up. Deal!"
  en: "Physics for lay-ups. Deal!"
  ko: "물리랑 레이업 교환. 콜!"
> aka+2 mod-1
  id: "Aku cuma bisa sebentar."
  en: "I can only spare a little time."
  ko: "잠깐밖에 못 도와줘."

[2.0]
next: 3.0
multibranch
require: Agnes_2_2,Interest_7_99
interest: 2|0
character: Agnes
face: Happy
bg: Cafe
bgm: 8
id: Tabunganku sudah cukup untuk uang pangkal kuliah! Sisanya tinggal nilai ujian. Belajar bareng di kafe baru tempatku kerja, yuk. Tehnya gratis buat pacar pegawai.
en: My savings cover the university enrolment fee! All that's left is the exam. Study with me at the new cafe where I work? Tea is free for staff's partners.
ko: 대학 입학금 모으는 데 성공했어! 이제 시험만 남았어. 내가 새로 일하는 카페에서 같이 공부하자. 직원 애인은 차가 공짜래.
> aka+2 mod+2
  id: "Pacar pegawai siap belajar!"
  en: "The staff's partner is ready to study!"
  ko: "직원 애인, 공부할 준비 완료!"
> aka+2 mod-1
  id: "Aku belajar di rumah saja."
  en: "I'll study at home."
  ko: "난 집에서 공부할게."

[2.0]
next: 3.0
multibranch
require: Lena_2_2,Interest_7_99
interest: 2|0
character: Lena
face: Happy
bg: Computer_Lab
bgm: 8
id: Aku mau masuk jurusan ilmu komputer. Dan aku akan merilis "Kucing Ninja" sebelum lulus. Kamu jadi penguji resminya, ya? Bayarannya: namamu di kredit.
en: I want to study computer science. And I'll release "Ninja Cat" before we graduate. Will you be the official tester? Payment: your name in the credits.
ko: 난 컴퓨터공학과에 갈 거야. 그리고 졸업 전에 "닌자 고양이"를 출시할 거야. 공식 테스터 해 줄래? 보수는 크레딧에 네 이름.
> aka+2 mod+2
  id: "Namaku di kredit? Aku mau!"
  en: "My name in the credits? I'm in!"
  ko: "크레딧에 내 이름? 할게!"
> aka+2 mod-1
  id: "Setelah ujian, ya."
  en: "After the exam, okay?"
  ko: "시험 끝나고 하자."

[3.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Mulai minggu ini ada try out setiap Sabtu. Anggap saja latihan. Latihan yang nilainya Ibu kirim ke orang tua kalian.
en: From this week there's a mock exam every Saturday. Think of it as practice. Practice whose results I send to your parents.
ko: 이번 주부터 매주 토요일에 모의고사가 있다. 연습이라고 생각해라. 결과를 부모님께 보내는 연습.
> aka+3 mod-2
  id: Ikut try out dengan serius
  en: Take the mock exams seriously
  ko: 모의고사를 진지하게 본다
> mod+1 aka-1
  id: Anggap santai saja
  en: Take it easy
  ko: 가볍게 생각한다
