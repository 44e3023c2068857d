# Rika's ending: the run ends with Rika as the love interest. It plays for both routes, so
# the best friend does not speak in it and nothing in it says who the player is.
#
#   day 1  the evening before graduation: Rika's free throws on the empty court
#   day 2  graduation day: the ceremony, then one last shot each on the court, the signed ball
#          (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Basketball_Court
bgm: 11
id: Sehari sebelum kelulusan. Lapangan basket kosong, kecuali satu bola dan satu orang yang tidak mau pulang: Rika, dengan jersey lamanya, latihan lemparan bebas di bawah cahaya sore.
en: The day before graduation. The court is empty apart from one ball and one person who won't go home: Rika, in her old jersey, shooting free throws in the evening light.
ko: 졸업식 전날. 농구장에는 공 하나와 집에 갈 생각이 없는 사람 하나뿐이다. 낡은 유니폼을 입은 윤숙이가 저녁 햇살 속에서 자유투를 던지고 있다.
>

[1.1]
next: 1.2|1.3
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: [namaplayer]! Pas banget. Aku sudah masuk empat puluh sembilan kali berturut-turut. Berdiri di situ, jadi jimat keberuntunganku. Jangan napas.
en: [namaplayer]! Perfect timing. I'm at forty-nine in a row. Stand there and be my lucky charm. Don't breathe.
ko: [namaplayer]! 딱 좋을 때 왔다. 지금 마흔아홉 개 연속이야. 거기 서서 행운의 부적 해 줘. 숨도 쉬지 마.
>
  id: Tahan napas
  en: Hold your breath
  ko: 숨을 참는다
>
  id: Bersorak sekeras-kerasnya
  en: Cheer as loud as you can
  ko: 있는 힘껏 응원한다

[1.2]
next: 1.4
bg: Basketball_Court
bgm: 11
id: Kamu menahan napas. Lima puluh! Rika berteriak lebih keras dari penonton final turnamen. Kamu bernapas lagi, wajahmu agak ungu.
en: You hold your breath. Fifty! Rika screams louder than the crowd at the tournament final. You breathe again, slightly purple.
ko: 너는 숨을 참는다. 쉰 개! 윤숙이가 대회 결승전 관중보다 크게 소리 지른다. 너는 다시 숨을 쉰다. 얼굴이 살짝 보라색이다.
>

[1.3]
next: 1.4
character: Rika
face: Angry
bg: Basketball_Court
bgm: 7
id: Kamu bersorak, dia tertawa, bolanya meleset. "Itu salahmu! ...Nggak apa-apa. Empat puluh sembilan angka keberuntungan. Nanti jadi nomor punggungku di kampus."
en: You cheer, she laughs, the ball misses. "That's your fault! ...It's fine. Forty-nine is a lucky number. It'll be my shirt number at university."
ko: 네가 응원하자 윤숙이가 웃고, 공은 빗나간다. "네 탓이야! ...괜찮아. 마흔아홉은 행운의 숫자야. 대학 가서 등번호로 할 거야."
>

[1.4]
next: 1.5
character: Rika
face: Normal
bg: Basketball_Court
bgm: 8
id: Besok aku kembalikan jersey sekolah. Tiga tahun... lomba estafet, golmu ke ring sendiri, pergelangan kakiku. Kamu ada di semuanya. Bahkan bagian yang memalukan. Terutama itu.
en: Tomorrow I hand back my school jersey. Three years... the relay, your basket in your own hoop, my ankle. You were there for all of it. Even the embarrassing parts. Especially those.
ko: 내일 학교 유니폼 반납해. 3년이었네... 계주, 네가 우리 골대에 넣은 골, 내 발목. 넌 그 전부에 있었어. 창피한 순간까지. 특히 그런 순간에.
>

[1.5]
next: 2.00
character: Rika
face: Blush
bg: Basketball_Court
bgm: 8
id: Habis upacara besok, datang ke sini. Satu tembakan terakhir. Aku sudah siapkan pidato. Pendek. Lebih pendek dari lemparan bebas.
en: After the ceremony tomorrow, come here. One last shot. I've got a speech ready. It's short. Shorter than a free throw.
ko: 내일 졸업식 끝나면 여기로 와. 마지막 슛 하나. 할 말도 준비했어. 짧아. 자유투보다 짧아.
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.12) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
bg: Schoolyard
bgm: 6
id: Hari kelulusan. Pidato Bu Kepala Sekolah berjalan empat puluh menit. Di sebelahmu, lutut Rika naik-turun seperti menunggu lemparan pembuka.
en: Graduation day. The principal's speech runs for forty minutes. Beside you, Rika's knee bounces as if she's waiting for the tip-off.
ko: 졸업식 날. 교장 선생님의 축사가 40분째 이어진다. 네 옆에서 윤숙이의 무릎이 점프볼을 기다리는 것처럼 들썩인다.
>

[2.01]
next: 2.02
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 11
id: ...dan untuk tim basket kita, juara tahun ini: kalian mengajari sekolah ini bahwa jatuh itu baru separuh gerakan. Separuh lagi adalah bangkit!
en: ...and to our basketball team, champions this year: you taught this school that falling down is only half the move. The other half is getting back up!
ko: ...그리고 올해 우승을 차지한 우리 농구부 여러분. 여러분은 넘어지는 건 동작의 절반일 뿐이라는 걸 가르쳐 주었습니다. 나머지 절반은 다시 일어나는 거죠!
>

[2.02]
next: 2.03
character: Rika
face: Happy
bg: Schoolyard
bgm: 7
id: (berbisik) Itu kalimatku! Aku yang bilang waktu pep rally. Kumaafkan, karena hari ini hari yang bagus.
en: (whispering) That's my line! I said it at the pep rally. I'll let it go, because it's a nice day.
ko: (속삭이며) 그거 내 말이야! 응원전에서 내가 한 말인데. 오늘은 좋은 날이니까 봐준다.
>
  id: "Kalimat yang bagus, kok."
  en: "It's a good line."
  ko: "좋은 말이긴 해."
>
  id: "Minta royalti, dong."
  en: "You should ask for royalties."
  ko: "저작권료 받아야겠다."

[2.03]
next: 2.04
bg: Schoolyard
bgm: 7
id: Saat nama Rika dipanggil, seluruh tim basket berdiri dan bersorak. Saat namamu dipanggil, Rika berdiri di atas kursinya.
en: When Rika's name is called, the whole basketball team stands and chants. When yours is called, Rika stands on her chair.
ko: 윤숙이의 이름이 불리자 농구부 전원이 일어나 구호를 외친다. 네 이름이 불리자 윤숙이는 의자 위에 올라선다.
>

[2.04]
next: 2.05
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Schoolyard
bgm: 7
id: Rika. Kursi. Turun. ...Ya sudah. Khusus hari ini.
en: Rika. Chair. Down. ...Oh, fine. Today only.
ko: 윤숙아. 의자. 내려와. ...그래, 알았다. 오늘만이다.
>

[2.05]
next: 2.06
bg: Basketball_Court
bgm: 8
id: Setelah upacara, lapangan basket. Toga Rika berkibar di atas sepatu basketnya. Ia mengoper bola padamu. "Ingat tembakan pertamamu? Ring yang salah."
en: After the ceremony, the court. Rika's gown flutters above her basketball shoes. She passes you the ball. "Remember your first basket? Wrong hoop."
ko: 졸업식이 끝난 뒤, 농구장. 윤숙이의 가운이 농구화 위에서 펄럭인다. 윤숙이가 너에게 공을 패스한다. "네 첫 골 기억나? 반대쪽 골대."
>

[2.06]
next: 2.07
character: Rika
face: Happy
bg: Basketball_Court
bgm: 8
id: Kamu menatapku seolah itu disengaja. Aku ketawa sampai jongkok. Saat itu aku sadar: ini orang yang bikin salah, terus tetap tersenyum.
en: You looked at me like you'd done it on purpose. I laughed till I had to crouch. That's when I noticed you: someone who messes up and still smiles.
ko: 넌 일부러 그런 것처럼 날 쳐다봤잖아. 나 쪼그려 앉을 때까지 웃었어. 그때 알았어. 실수하고도 웃을 줄 아는 사람이구나.
>

[2.07]
next: 2.08|2.09
character: Rika
face: Normal
bg: Basketball_Court
bgm: 8
id: Rencananya begini. Satu tembakan masing-masing. Kalau masuk, kita tetap bareng di mana pun kuliahnya. Kalau meleset... tetap bareng juga. Aku cuma mau kelihatan keren.
en: Here's the plan. One shot each. If they go in, we stay together wherever we study. If they miss... we stay together anyway. I just want it to look cool.
ko: 계획은 이래. 한 명씩 슛 하나. 들어가면 어느 대학에 가든 우린 계속 함께야. 안 들어가면... 그래도 함께야. 그냥 멋있어 보이고 싶어서 그래.
>
  id: "Kamu duluan."
  en: "You go first."
  ko: "너 먼저."
>
  id: "Kita tembak bareng."
  en: "Let's shoot together."
  ko: "같이 던지자."

[2.08]
next: 2.10
bg: Basketball_Court
bgm: 11
id: Rika menembak. Masuk, tentu saja. Giliranmu. Bolamu berputar tiga kali di bibir ring, berpikir sebentar, lalu jatuh ke dalam. Rika berteriak lebih keras dari waktu final.
en: Rika shoots. Swish, of course. Your turn. Your ball circles the rim three times, thinks about it, then drops in. Rika screams louder than at the final.
ko: 윤숙이가 던진다. 당연히 깔끔하게 들어간다. 네 차례. 네 공이 림을 세 바퀴 돌며 고민하더니 안으로 떨어진다. 윤숙이가 결승전 때보다 크게 소리 지른다.
>

[2.09]
next: 2.10
bg: Basketball_Court
bgm: 11
id: Dua bola, dua lengkungan. Bolamu menabrak bolanya di udara, dan keduanya jatuh menembus jaring bersamaan. "Itu bukan tembakan sungguhan," katanya. "Itu lebih bagus."
en: Two balls, two arcs. Yours bumps hers in mid-air, and both drop through the net together. "That's not a real shot," she says. "That's a better one."
ko: 공 두 개, 포물선 두 개. 네 공이 공중에서 윤숙이의 공에 부딪히더니 둘이 함께 그물을 통과한다. "그건 정식 슛이 아니야." 윤숙이가 말한다. "그보다 더 좋은 거지."
>

[2.10]
next: 2.11
character: Rika
face: Blush
bg: Basketball_Court
bgm: 8
id: Aku payah di bagian ini. Di lapangan aku berani apa saja. Di luar... Tiga tahun lalu kamu membidik ring yang salah. Mulai sekarang, kita membidik ring yang sama.
en: I'm terrible at this part. On court I'm brave about everything. Off it... Three years ago you aimed for the wrong hoop. From now on, we aim for the same one.
ko: 난 이런 거 진짜 못해. 코트 위에서는 뭐든 겁 안 나는데, 밖에서는... 3년 전 넌 엉뚱한 골대를 노렸지. 이제부터 우린 같은 골대를 노리는 거야.
>
  id: "Ring yang sama. Janji."
  en: "Same hoop. Promise."
  ko: "같은 골대. 약속."
>
  id: Peluk Rika sebelum ia kabur
  en: Hug Rika before she can run off
  ko: 도망가기 전에 윤숙이를 안아 준다

[2.11]
next: 2.12
bg: Basketball_Court
bgm: 8
id: Rika menulis di bola dengan spidol: tanggal hari ini, dua nama, dan "Ring salah, orang yang tepat." Ia menyerahkannya padamu. "Simpan. Musim kedua mulai di kampus."
en: Rika writes on the ball with a marker: today's date, two names, and "Wrong hoop, right person." She hands it to you. "Keep it. Season two starts at university."
ko: 윤숙이가 매직으로 공에 적는다. 오늘 날짜, 이름 두 개, 그리고 "골대는 틀렸지만 사람은 맞았다." 그러고는 공을 건넨다. "간직해. 시즌 2는 대학에서 시작이야."
>

[2.12]
bg: Basketball_Court
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini, di lapangan dengan dua pasang jejak sepatu. Peluit akhir sudah berbunyi. Pertandingan berikutnya baru saja dimulai.
en: Three years at [namasekolah] end here, on a court with two sets of footprints. The final whistle has blown. The next game has only just begun.
ko: [namasekolah]에서의 3년은 두 쌍의 발자국이 남은 코트 위에서 끝난다. 종료 휘슬이 울렸다. 다음 경기는 이제 막 시작됐다.
>
