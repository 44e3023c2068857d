# Semester 6, female route (short for now; OUTLINE.md has the full plan). The promise of each
# couple (CG <Name>_4), the last days of school, and day 8, where answer 2 is "Realita".

[1.0]
next: 2.0
bg: School_Gate
bgm: 10
id: Semester terakhir. Gerbang [namasekolah] yang dulu terasa asing kini terasa seperti pintu rumah sendiri.
en: The final semester. The [namasekolah] gate that once felt so strange now feels like your own front door.
ko: 마지막 학기. 한때 낯설던 [namasekolah]의 교문이 이제는 우리 집 현관처럼 느껴진다.
>

[2.0]
multibranch
require:
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 7
id: Sis, apa pun yang terjadi setelah lulus, kita tetap konco, kan? Jawab "iya". Ini bukan pertanyaan, ini pengumuman.
en: Sis, whatever happens after graduation, we're still pals, right? Say "yes". This isn't a question, it's an announcement.
ko: 야, 졸업하고 무슨 일이 있어도 우린 계속 친구지? "응"이라고 해. 이건 질문이 아니라 공지야.
> soc+2 mod+2
  id: "Iya. Selamanya konco."
  en: "Yes. Pals forever."
  ko: "응. 평생 친구."
> aka+1 mod+1
  id: "Tergantung kamu traktir mie ayam atau tidak."
  en: "Depends on whether you buy the noodles."
  ko: "닭국수 사 주는지 보고."

[2.0]
multibranch
require: Mita_2_2,Interest_7_99
interest: 2
character: Mita
bg: Classroom
bgm: 8
cg: Mita_4
id: Di kelas yang kosong, Mita menuliskan sebuah janji di papan tulis dengan kapur: "Kita lulus bersama, lalu kuliah, lalu sukses. Sesuai jadwal." Di bawahnya ia menggambar hati kecil.
en: In the empty classroom, Mita chalks a promise on the board: "We graduate together, then university, then success. On schedule." Underneath she draws a small heart.
ko: 텅 빈 교실에서 채빈이가 칠판에 분필로 약속을 적는다. "같이 졸업하고, 대학 가고, 성공하기. 계획대로." 그 아래에 작은 하트를 그린다.
> mod+2

[2.0]
multibranch
require: Rika_2_2,Interest_7_99
interest: 2
character: Rika
bg: Basketball_Court
bgm: 8
cg: Rika_4
id: Pertandingan terakhir Rika untuk [namasekolah]. Di detik terakhir ia mencetak angka kemenangan, lalu berlari ke tribun dan memelukmu di depan seluruh sekolah. "Janji, kamu nonton setiap pertandinganku nanti!"
en: Rika's last game for [namasekolah]. In the final second she scores the winning basket, then runs to the stands and hugs you in front of the whole school. "Promise you'll watch every game I ever play!"
ko: [namasekolah]에서의 윤숙이의 마지막 경기. 종료 직전 결승골을 넣고, 관중석으로 달려와 전교생 앞에서 너를 끌어안는다. "약속해, 앞으로 내 경기 전부 보러 오기!"
> mod+2 kes+1

[2.0]
multibranch
require: Agnes_2_2,Interest_7_99
interest: 2
character: Agnes
bg: Park
bgm: 8
cg: Agnes_4
id: Agnes mengajakmu piknik di taman tempat kencan pertama kalian. Di kotak bekal ada surat: "Suatu hari aku buka kafe sendiri. Kursi pertama untukmu." Kamu berjanji akan jadi pelanggan pertamanya.
en: Agnes takes you for a picnic in the park of your first date. In the lunch box is a note: "One day I'll open my own cafe. The first seat is yours." You promise to be her first customer.
ko: 순덕이가 첫 데이트를 했던 공원으로 소풍을 가자고 한다. 도시락 안에 쪽지가 있다. "언젠가 내 카페를 열 거야. 첫 번째 자리는 네 거야." 너는 그녀의 첫 손님이 되겠다고 약속한다.
> mod+2

[2.0]
multibranch
require: Lena_2_2,Interest_7_99
interest: 2
character: Lena
bg: Computer_Lab
bgm: 8
cg: Lena_4
id: "Kucing Ninja" resmi dirilis. Di layar kredit tertulis: "Player 2: [namaplayer]. Terima kasih sudah tidak menyerah di level satu." Lena menggenggam tanganmu. "Sekuel berikutnya kita buat berdua."
en: "Ninja Cat" is officially released. The credits read: "Player 2: [namaplayer]. Thank you for not giving up on level one." Lena takes your hand. "We make the sequel together."
ko: "닌자 고양이"가 정식 출시됐다. 크레딧에 이렇게 쓰여 있다. "플레이어 2: [namaplayer]. 1레벨에서 포기하지 않아 줘서 고마워." 수정이가 네 손을 잡는다. "속편은 우리 둘이 만들자."
> mod+2

---

[3.0]
bg: Library
bgm: 9
id: Perpustakaan penuh anak kelas dua belas. Tidak ada yang bicara. Seseorang menjatuhkan pulpen dan semua orang menoleh seperti mendengar ledakan.
en: The library is full of year twelves. Nobody speaks. Someone drops a pen and everyone turns as if a bomb went off.
ko: 도서관이 3학년들로 가득하다. 아무도 말하지 않는다. 누가 펜을 떨어뜨리자 폭탄이라도 터진 듯 모두 돌아본다.
> aka+3 mod-2
  id: Belajar sampai perpustakaan tutup
  en: Study until the library closes
  ko: 도서관이 닫을 때까지 공부한다
> mod+1 kes+1
  id: Istirahat sebentar di taman
  en: Take a short break in the park
  ko: 공원에서 잠깐 쉰다

[4.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu sudah menyimpan seragammu yang pertama. Kecil sekali, ya. Dulu kamu menangis karena dasinya terlalu panjang.
en: I kept your very first uniform. So small, isn't it? You cried back then because the tie was too long.
ko: 엄마가 네 첫 교복을 간직해 뒀어. 정말 작지? 그때 넥타이가 너무 길다고 울었잖아.
> mod+3
  id: Tertawa bersama Ibu
  en: Laugh with Mom
  ko: 엄마와 함께 웃는다
> mod+1 aka+1
  id: "Sekarang dasinya pas, Bu."
  en: "The tie fits now, Mom."
  ko: "이제 넥타이 딱 맞아요."

[5.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Classroom
bgm: 6
id: Ibu sudah mengajar banyak angkatan. Kalian termasuk yang paling berisik. Dan, diam-diam, yang paling Ibu sayangi. Jangan bilang angkatan lain.
en: I've taught many year groups. You're one of the noisiest. And, secretly, one of my favourites. Don't tell the others.
ko: 선생님은 많은 학년을 가르쳤다. 너희는 제일 시끄러운 편이었지. 그리고 몰래 말하지만, 제일 아끼는 학년이기도 해. 다른 학년한테는 비밀이다.
> soc+2 mod+1
  id: "Kami juga sayang Ibu!"
  en: "We love you too!"
  ko: "저희도 선생님 좋아해요!"
> aka+2
  id: Minta soal latihan tambahan
  en: Ask for extra practice questions
  ko: 추가 연습 문제를 부탁한다

[6.0]
bg: Chat_-_Chatroom
bgm: 7
id: Grup kelas XII ramai membahas foto kelulusan. Tiga puluh orang, tiga puluh pendapat, satu fotografer yang mulai menyesal.
en: The year-twelve group chat is busy planning the graduation photo. Thirty people, thirty opinions, one photographer starting to regret it.
ko: 3학년 단톡방이 졸업 사진 이야기로 시끌벅적하다. 서른 명, 서른 개의 의견, 그리고 후회하기 시작한 사진사 한 명.
> soc+2 mod+1
  id: Ikut memberi ide
  en: Pitch in with ideas
  ko: 아이디어를 보탠다
> aka+1
  id: Matikan notifikasi dan belajar
  en: Mute it and study
  ko: 알림을 끄고 공부한다

[7.0]
bg: Park
bgm: 6
id: Sore terakhir sebelum minggu ujian. Langit oranye, layang-layang di mana-mana, dan kamu memikirkan tiga tahun yang rasanya baru kemarin.
en: The last afternoon before exam week. An orange sky, kites everywhere, and you thinking about three years that feel like yesterday.
ko: 시험 주간 전 마지막 오후. 주황빛 하늘, 여기저기 날리는 연, 그리고 어제 일 같은 3년을 떠올리는 너.
> kes+2 mod+2
  id: Menikmati sore
  en: Enjoy the afternoon
  ko: 오후를 즐긴다
> aka+2 mod-1
  id: Pulang dan mengulang materi
  en: Go home and revise
  ko: 집에 가서 복습한다

---

[8.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Hari ini kalian mengisi formulir pilihan jurusan kuliah. Pilih yang kalian impikan... atau yang kalian sanggupi. Keduanya bukan pilihan yang salah.
en: Today you fill in your university choices. Choose the course you dream of... or the one you can manage. Neither is a wrong choice.
ko: 오늘은 대학 전공 지원서를 쓴다. 꿈꾸는 전공을 골라도 되고... 감당할 수 있는 전공을 골라도 된다. 둘 다 틀린 선택은 아니야.
> mod+3 aka-1
  id: Tulis jurusan impianmu
  en: Write down your dream course
  ko: 꿈꾸던 전공을 적는다
> aka+2 mod-1
  id: Tulis jurusan yang realistis
  en: Write down the realistic course
  ko: 현실적인 전공을 적는다
