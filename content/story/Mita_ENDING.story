# Mita's ending: the run ends with Mita as the love interest. It plays for both routes, so
# the best friend does not speak in it and nothing in it says who the player is.
#
#   day 1  the night before graduation: Mita's schedule for tomorrow, the photo of page three
#   day 2  graduation day: Mom's fried rice, Mita's speech, the empty X-3 classroom where
#          page three of her plan gets its first line, the photo (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Bedroom
bgm: 6
id: Malam sebelum kelulusan. Toga tergantung di pintu lemari, sudah disetrika Ibu tiga kali "biar aman". Ponselmu bergetar.
en: The night before graduation. Your gown hangs on the wardrobe door, ironed by Mom three times "just to be safe". Your phone buzzes.
ko: 졸업식 전날 밤. 옷장 문에 걸린 졸업 가운은 엄마가 "혹시 모르니까" 세 번이나 다려 놓았다. 휴대폰이 울린다.
>

[1.1]
next: 1.2|1.3
character: Mita
face: Normal
bg: Chat_-_Chatroom
bgm: 7
id: Mita: "Masih bangun? Jadwal besok: 06.00 bangun. 06.15 sarapan. 07.00 kumpul di gerbang. 07.01 panik sedikit. 07.05 berhenti panik."
en: Mita: "Still awake? Tomorrow's schedule: 06.00 wake up. 06.15 breakfast. 07.00 meet at the gate. 07.01 panic a little. 07.05 stop panicking."
ko: 채빈: "아직 안 자? 내일 일정. 06:00 기상. 06:15 아침. 07:00 교문 집합. 07:01 살짝 긴장하기. 07:05 긴장 그만하기."
>
  id: "Jam 07.06 ngapain?"
  en: "What's at 07.06?"
  ko: "07:06에는 뭐 해?"
>
  id: "Boleh panik bareng kamu jam 07.01?"
  en: "Can I panic with you at 07.01?"
  ko: "07:01에 나도 같이 긴장해도 돼?"

[1.2]
next: 1.4
character: Mita
face: Blush
bg: Chat_-_Chatroom
bgm: 8
id: Mita: "07.06: berdiri di sebelahmu. Itu tidak ada di versi cetak. Aku menulisnya pakai pensil."
en: Mita: "07.06: stand next to you. That one isn't in the printed version. I wrote it in pencil."
ko: 채빈: "07:06. 네 옆에 서 있기. 그건 인쇄본에는 없어. 연필로 적었거든."
>

[1.3]
next: 1.4
character: Mita
face: Happy
bg: Chat_-_Chatroom
bgm: 7
id: Mita: "Panik itu kegiatan pribadi. ...Ya sudah. Panik berdua, 07.01 sampai 07.03. Aku tambahkan pakai pensil."
en: Mita: "Panicking is a solo activity. ...Fine. Panic for two, 07.01 to 07.03. I'm adding it in pencil."
ko: 채빈: "긴장은 혼자 하는 거야. ...알았어. 둘이 같이 긴장하기, 07:01부터 07:03까지. 연필로 추가할게."
>

[1.4]
next: 1.5
bg: Bedroom
bgm: 8
id: Lalu datang sebuah foto: rencana hidup Mita yang terkenal itu, tiga halaman dijepret rapi. Halaman satu penuh centang merah. Halaman dua ada logo universitas. Halaman tiga kosong.
en: Then a photo arrives: Mita's famous life plan, three pages neatly stapled. Page one is full of red ticks. Page two has a university logo. Page three is blank.
ko: 이어서 사진 한 장이 온다. 그 유명한 채빈이의 인생 계획표, 반듯하게 찍힌 세 장. 첫 장은 빨간 체크로 가득하다. 둘째 장에는 대학교 로고. 셋째 장은 비어 있다.
>

[1.5]
next: 2.00
character: Mita
face: Blush
bg: Chat_-_Chatroom
bgm: 8
id: Mita: "Jangan tanya soal halaman tiga dulu. Besok. Sekarang tidur. Ini perintah ketua kelas. Mantan ketua kelas. Tetap berlaku."
en: Mita: "Don't ask about page three yet. Tomorrow. Now go to sleep. That's an order from your class president. Former class president. Still counts."
ko: 채빈: "셋째 장은 아직 묻지 마. 내일. 이제 자. 반장 명령이야. 전 반장. 그래도 유효해."
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.14) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01|2.02
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Nasi goreng kelulusan! Telur dua, seperti hari pertamamu dulu. Tadinya mau tiga, tapi nanti togamu tidak muat.
en: Graduation fried rice! Two eggs, like on your very first day. I nearly made it three, but then your gown wouldn't fit.
ko: 졸업 기념 볶음밥! 첫 등교 날처럼 계란 두 개야. 세 개 하려다가 가운이 안 맞을까 봐 참았어.
>
  id: Habiskan sampai butir terakhir
  en: Eat every last grain
  ko: 한 톨도 남기지 않고 먹는다
>
  id: Bungkus satu porsi untuk Mita
  en: Pack a portion for Mita
  ko: 채빈이 몫을 하나 싼다

[2.01]
next: 2.03
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Itu baru anak Ibu. Sekarang berangkat, jangan sampai telat di kelulusanmu sendiri.
en: That's my child. Now off you go, don't be late for your own graduation.
ko: 역시 우리 애야. 이제 얼른 가. 자기 졸업식에 지각하면 안 되지.
>

[2.02]
next: 2.03
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 7
id: Untuk Mita? Bawa saja sekotak. Anak itu merencanakan semuanya, kecuali sarapannya sendiri.
en: For Mita? Take the whole box. That girl plans everything except her own breakfast.
ko: 채빈이 거? 통째로 가져가. 그 애는 다 계획하면서 자기 아침밥만 빼먹더라.
>

[2.03]
next: 2.04
bg: School_Gate
bgm: 6
id: Pukul 07.00 tepat. Mita sudah di gerbang, tentu saja, dengan toga tanpa satu lipatan pun. Pukul 07.01, persis sesuai jadwal, tangannya mulai gemetar.
en: 07.00 sharp. Mita is already at the gate, of course, in a gown without a single crease. At 07.01, exactly on schedule, her hands start to shake.
ko: 정각 07:00. 당연히 채빈이는 벌써 교문 앞에 있다. 주름 하나 없는 가운 차림으로. 07:01, 정확히 일정대로 손이 떨리기 시작한다.
>

[2.04]
next: 2.05
character: Mita
face: Sad
bg: School_Gate
bgm: 6
id: Pidatoku sudah kulatih seratus kali di depan cermin. Cerminnya suka. Bagaimana kalau manusia sungguhan tidak suka?
en: I've practised my speech a hundred times in front of the mirror. The mirror liked it. What if real people don't?
ko: 연설을 거울 앞에서 백 번이나 연습했어. 거울은 좋아하더라. 진짜 사람들이 안 좋아하면 어떡해?
>
  id: Genggam tangannya tanpa bicara
  en: Hold her hand without a word
  ko: 말없이 손을 잡아 준다
>
  id: "Kalau mereka diam, aku tepuk tangan dua kali lebih keras."
  en: "If they don't clap, I'll clap twice as loud."
  ko: "아무도 박수 안 치면 내가 두 배로 크게 칠게."

[2.05]
next: 2.06
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Dan sekarang, sambutan dari siswi yang tiga tahun lalu membuat papan pengumuman paling rapi dalam sejarah sekolah ini. Mita, silakan maju!
en: And now, a few words from the student who, three years ago, made the neatest noticeboard in this school's history. Mita, please come forward!
ko: 이제 3년 전, 우리 학교 역사상 가장 깔끔한 게시판을 만든 학생의 답사가 있겠습니다. 채빈 학생, 앞으로 나와 주세요!
>

[2.06]
next: 2.07
bg: Schoolyard
bgm: 8
id: Mita membuka catatannya... lalu menutupnya lagi. "Dulu saya kira rencana yang baik tidak punya ruang kosong. Saya salah. Hal terbaik selama tiga tahun ini justru yang tidak saya jadwalkan."
en: Mita opens her notes... then closes them. "I used to think a good plan had no empty spaces. I was wrong. The best things of these three years were the ones I never scheduled."
ko: 채빈이가 원고를 펼쳤다가... 다시 덮는다. "저는 좋은 계획에는 빈칸이 없어야 한다고 믿었습니다. 틀렸어요. 지난 3년 동안 가장 좋았던 일들은 제가 계획하지 않은 것들이었습니다."
>

[2.07]
next: 2.08
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Tiga tahun, dan akhirnya ketua kelas kita bicara tanpa membaca. Kalian berdua datang ke reuni, ya. Tepat waktu. Ibu yakin dia yang akan memastikannya.
en: Three years, and our class president finally speaks without reading. Both of you come to the reunion. On time. I'm sure she'll see to that.
ko: 3년 만에 드디어 우리 반장이 원고 없이 말을 하네. 너희 둘, 동창회 꼭 와라. 시간 맞춰서. 그건 채빈이가 알아서 챙기겠지.
>

[2.08]
next: 2.09
bg: Classroom
bgm: 8
id: Setelah upacara, Mita menarikmu ke kelas yang kosong. Papan tulisnya sudah dihapus, tapi di pojoknya masih samar terlihat hati kecil dari kapur, dari beberapa bulan lalu.
en: After the ceremony, Mita pulls you into an empty classroom. The board has been wiped, but in its corner you can still just see a small chalk heart from months ago.
ko: 졸업식이 끝나자 채빈이가 너를 빈 교실로 끌고 간다. 칠판은 지워졌지만, 구석에 몇 달 전 분필로 그린 작은 하트가 아직 희미하게 남아 있다.
>

[2.09]
next: 2.10
character: Mita
face: Happy
bg: Classroom
bgm: 8
id: Halaman satu: lulus bersama. Selesai. (Ia mencentangnya.) Halaman dua: kuliah. Aku hukum, kamu cukup dekat untuk makan siang bareng tiap Rabu. Hampir selesai.
en: Page one: graduate together. Done. (She ticks it.) Page two: university. Law for me, and you close enough for lunch every Wednesday. Nearly done.
ko: 첫째 장. 같이 졸업하기. 완료. (체크 표시를 한다.) 둘째 장. 대학. 나는 법대, 너는 수요일마다 점심 같이 먹을 수 있는 거리. 거의 완료.
>

[2.10]
next: 2.11|2.12
character: Mita
face: Blush
bg: Classroom
bgm: 8
id: Halaman tiga sengaja kukosongkan. Tiga tahun aku merencanakan semuanya sendirian. Halaman ini mau kuisi berdua. Denganmu. ...Kedengarannya seperti kontrak, ya.
en: Page three I left blank on purpose. For three years I planned everything alone. This page I want to fill in with someone. With you. ...That sounded like a contract.
ko: 셋째 장은 일부러 비워 뒀어. 3년 동안 모든 걸 혼자 계획했거든. 이 장은 누군가랑 같이 채우고 싶어. 너랑. ...무슨 계약서 같네.
>
  id: "Kalau begitu, aku tanda tangan."
  en: "Then I'll sign it."
  ko: "그럼 서명할게."
>
  id: Tulis baris pertama: "Tiap Sabtu, satu jam tanpa rencana."
  en: Write the first line: "Every Saturday, one hour with no plan."
  ko: 첫 줄을 쓴다: "매주 토요일, 계획 없는 한 시간."

[2.11]
next: 2.13
character: Mita
face: Happy
bg: Classroom
bgm: 8
id: Ditandatangani, diberi tanggal, disaksikan papan tulis. Sah secara hukum. Aku calon mahasiswi hukum, aku tahu.
en: Signed, dated, witnessed by a blackboard. Legally binding. I'm going to study law, I'd know.
ko: 서명, 날짜, 증인은 칠판. 법적 효력 있음. 나 법대 갈 사람이야, 내가 잘 알아.
>

[2.12]
next: 2.13
character: Mita
face: Surprised
bg: Classroom
bgm: 8
id: Satu jam tanpa rencana. Tiap minggu. Terjadwal. Kamu tahu betapa susahnya itu buatku? ...Iya. Iya, boleh.
en: An hour with no plan. Every week. Scheduled. Do you know how hard that is for me? ...Yes. Yes, all right.
ko: 계획 없는 한 시간. 매주. 일정으로. 그게 나한테 얼마나 어려운지 알아? ...응. 응, 좋아.
>

[2.13]
next: 2.14
bg: Classroom
bgm: 8
id: Mita menutup mapnya. Untuk pertama kalinya dalam tiga tahun, ia membiarkan satu halaman belum selesai, dan tersenyum karenanya.
en: Mita closes the folder. For the first time in three years, she leaves a page unfinished, and smiles about it.
ko: 채빈이가 파일을 덮는다. 3년 만에 처음으로 한 장을 끝내지 않은 채로 남겨 두고, 그게 좋아서 웃는다.
>

[2.14]
bg: Schoolyard
bgm: 8
cg: Ending
id: Foto kelulusan di halaman sekolah. Di fotomu, Mita tidak melihat kamera; ia memastikan kamu masih di dalam bingkai. Tiga tahun di [namasekolah] berakhir di sini. Halaman tiga baru saja dimulai.
en: Graduation photos in the schoolyard. In yours, Mita isn't looking at the camera; she's making sure you're still in the frame. Three years at [namasekolah] end here. Page three has only just begun.
ko: 운동장에서 졸업 사진을 찍는다. 네 사진 속 채빈이는 카메라가 아니라, 네가 아직 사진 안에 있는지 확인하고 있다. [namasekolah]에서의 3년은 여기서 끝난다. 셋째 장은 이제 막 시작됐다.
>
