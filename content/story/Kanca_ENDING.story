# Kanca's ending (male route): no love interest, but Interest 7 or more with the best friend,
# who turned out to be the one who mattered most.
#
#   day 1  the night before graduation: Kanca's gown emergency in the chat
#   day 2  graduation day: Mom's extra egg, the sunglasses, the principal and the teacher on
#          Kanca, the noodle stall and "the best pal I've ever had" (the lunch of semester 1
#          when Kanca_1 was earned), the walk home (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Bedroom
bgm: 7
id: Malam sebelum kelulusan, pukul 23.47. Ponselmu bergetar. Tentu saja: Kanca.
en: The night before graduation, 23.47. Your phone buzzes. Of course: Kanca.
ko: 졸업식 전날 밤 11시 47분. 휴대폰이 울린다. 역시나, 상도다.
>

[1.1]
next: 1.2|1.3
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "Bro. Darurat. Toga gue kebesaran dua nomor. Kata nyokap nanti juga muat. Gue udah delapan belas, bro. Udah berhenti tumbuh. Kecuali ke samping."
en: Kanca: "Bro. Emergency. My gown is two sizes too big. Mom says I'll grow into it. I'm eighteen, bro. I've stopped growing. Except sideways."
ko: 상도: "야. 비상. 가운이 두 치수나 커. 엄마는 크면 맞을 거래. 나 열여덟이야. 키는 다 컸어. 옆으로만 크는 중이지."
>
  id: "Pakai ikat pinggang."
  en: "Belt it."
  ko: "벨트를 매."
>
  id: "Jadikan jubah pahlawan."
  en: "Wear it as a superhero cape."
  ko: "슈퍼히어로 망토로 써."

[1.2]
next: 1.4
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "Ikat pinggang! Jenius. Gue pinjem punya nyokap, motifnya bunga. Nggak bakal ada yang lihat. Semua orang bakal lihat."
en: Kanca: "A belt! Genius. I borrowed my mom's, it's got flowers on it. Nobody will notice. Everybody will notice."
ko: 상도: "벨트! 천재다. 엄마 거 빌렸는데 꽃무늬야. 아무도 모를 거야. 다 알겠지."
>

[1.3]
next: 1.4
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "JUBAH. Bro. Wisuda ala superhero. Gue bawa kacamata hitam juga. Biar dramatis."
en: Kanca: "A CAPE. Bro. Superhero graduation. I'm bringing sunglasses too. For the drama."
ko: 상도: "망토. 야. 슈퍼히어로 졸업식. 선글라스도 챙긴다. 극적인 연출을 위해서."
>

[1.4]
next: 2.00
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 6
id: Kanca: "Oh iya. Besok habis upacara, mie ayam. Gue yang traktir. Serius kali ini. Gue udah nabung tiga bulan. Jangan pingsan."
en: Kanca: "Oh, and. Tomorrow after the ceremony, chicken noodles. My treat. For real this time. I've been saving for three months. Don't faint."
ko: 상도: "아 그리고. 내일 졸업식 끝나고 닭국수. 내가 쏜다. 이번엔 진짜야. 석 달 동안 모았어. 기절하지 마."
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.11) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Nasi goreng kelulusan, telur dua. Ibu bungkuskan telur ketiga, bukan untukmu: untuk Kanca. Anak itu sudah lebih sering makan di meja ini daripada pamanmu.
en: Graduation fried rice, two eggs. I've packed a third egg, not for you: for Kanca. That boy has eaten at this table more often than your uncle.
ko: 졸업 기념 볶음밥, 계란 두 개. 세 번째 계란도 싸 뒀어. 네 거 말고 상도 거. 그 애는 너희 삼촌보다 우리 집 밥을 더 많이 먹었을 거다.
>
  id: "Makasih, Bu. Dia pasti terharu."
  en: "Thanks, Mom. He'll be so moved."
  ko: "고마워요, 엄마. 걔 감동받을 거예요."
>
  id: "Bungkus dua, Bu. Ini Kanca."
  en: "Make it two, Mom. It's Kanca."
  ko: "두 개 싸 주세요. 상도잖아요."

[2.01]
next: 2.02
bg: School_Gate
bgm: 7
id: Kanca tiba dengan toga kebesaran dan kacamata hitam, pukul tujuh pagi. "Biar dramatis, bro. Dan karena tadi di mobil gue nangis dikit."
en: Kanca arrives in a gown two sizes too big and sunglasses, at seven in the morning. "For the drama, bro. And because I cried a bit in the car."
ko: 상도가 두 치수 큰 가운에 선글라스까지 끼고 아침 7시에 나타난다. "극적인 연출이지. 그리고 차에서 좀 울었거든."
>

[2.02]
next: 2.03
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: ...Kanca. Tiga tahun Ibu tidak pernah melihatnya tanpa makanan di tangan. Hari ini yang di tangannya ijazah. Semoga tidak dimakan.
en: ...Kanca. In three years I never once saw him without food in his hand. Today it holds a diploma. Let's hope he doesn't eat it.
ko: ...윤상도 학생. 3년 동안 손에 먹을 것이 없는 모습을 한 번도 못 봤죠. 오늘 그 손에는 졸업장이 있습니다. 먹지 않기를 바랍니다.
>

[2.03]
next: 2.04
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: (berbisik) Bro, beliau ingat gue. Gue terkenal. ...Ijazah bisa dimakan nggak, sih? Nanya buat diri sendiri.
en: (whispering) Bro, she remembers me. I'm famous. ...Is a diploma edible, though? Asking for myself.
ko: (속삭이며) 야, 교장 선생님이 나 기억하셔. 나 유명인이야. ...근데 졸업장 먹을 수 있나? 나를 위해 묻는 거야.
>
  id: Amankan ijazahnya
  en: Take his diploma for safekeeping
  ko: 졸업장을 대신 맡아 준다
>
  id: Beri dia permen
  en: Give him a sweet instead
  ko: 대신 사탕을 하나 준다

[2.04]
next: 2.05
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Kanca. Tiga tahun Ibu pura-pura tidak lihat PR dengan dua warna pulpen yang beredar di kelas ini. Selamat. Mulai sekarang kamu urusan orang lain.
en: Kanca. For three years I pretended not to see the homework in two pen colours going round this class. Congratulations. From now on you're someone else's problem.
ko: 상도야. 3년 동안 이 반에 돌던 두 가지 색 펜 숙제, 선생님은 못 본 척했다. 졸업 축하한다. 이제부터 넌 다른 사람 담당이야.
>

[2.05]
next: 2.06
bg: Street
bgm: 6
id: Warung mie ayam dekat gerbang, tempat kalian menghabiskan ratusan mangkuk. Kanca memesan dua porsi jumbo, lalu membayar. Penjualnya menerawang uangnya ke arah cahaya.
en: The noodle stall by the school gate, where you two have eaten a few hundred bowls. Kanca orders two jumbo portions, then pays. The seller holds the money up to the light.
ko: 교문 옆 닭국수 집. 둘이서 수백 그릇을 먹은 곳이다. 상도가 곱빼기 두 그릇을 시키고 돈을 낸다. 사장님이 지폐를 빛에 비춰 본다.
>

[2.06]
multibranch
require:
next: 2.07
character: Sohib
name: Kanca
bg: Street
bgm: 8
id: Tiga tahun, bro. Ratusan mangkuk mie, semua PR yang gue tanyain, tiap kali lo balas "lo udah tidur?" gue tengah malam. Gue nggak jago ngomong.
en: Three years, bro. Hundreds of noodle bowls, all the homework I asked you about, every time you answered my "you awake?" at midnight. I'm no good with words.
ko: 3년이다. 닭국수 수백 그릇, 내가 물어본 숙제 전부, 한밤중에 "자냐?" 하면 꼬박꼬박 답해 준 거. 난 말을 잘 못해.
>

[2.06]
multibranch
require: Kanca_1_99
next: 2.07
character: Sohib
name: Kanca
bg: Street
bgm: 8
id: Tiga tahun, bro. Ratusan mangkuk mie. Dan satu bekal di minggu kedua, waktu perut gue bunyi kayak motor rusak dan lo kasih setengah. Gue nggak pernah lupa. Gue nggak jago ngomong.
en: Three years, bro. Hundreds of noodle bowls. And one lunch in week two, when my stomach sounded like a broken motorbike and you gave me half. I never forgot. I'm no good with words.
ko: 3년이다. 닭국수 수백 그릇. 그리고 2주째에 내 배에서 고장 난 오토바이 소리가 날 때 네가 반 나눠 준 도시락. 한 번도 안 잊었어. 난 말을 잘 못해.
>

[2.07]
next: 2.08|2.09
character: Sohib
name: Kanca
bg: Street
bgm: 8
id: Tapi lo konco terbaik yang pernah gue punya. Bukan teman terbaik. KONCO terbaik. Itu lebih tinggi. Gue udah cek.
en: But you're the best pal I've ever had. Not best friend. Best PAL. That's higher. I checked.
ko: 그래도 넌 내 인생 최고의 친구야. 그냥 친구 말고, 찐친. 그게 더 높은 거야. 내가 알아봤어.
>
  id: Peluk Kanca
  en: Hug Kanca
  ko: 상도를 안아 준다
>
  id: "Lepas dulu kacamatamu."
  en: "Take the sunglasses off first."
  ko: "선글라스부터 벗어."

[2.08]
next: 2.10
bg: Street
bgm: 8
id: Kamu memeluknya. Kacamata hitamnya jatuh ke mangkuk mie. Ia memungutnya, memakainya lagi, dan diam saja, karena suaranya mendadak hilang. Penjualnya memberi kalian dua kerupuk gratis.
en: You hug him. His sunglasses fall into the noodles. He fishes them out, puts them back on and says nothing, because his voice has stopped working. The seller gives you two free crackers.
ko: 네가 상도를 안아 준다. 선글라스가 국수 그릇에 빠진다. 상도는 그걸 건져서 다시 쓰고 아무 말도 안 한다. 목소리가 안 나와서다. 사장님이 끄루뿍 두 장을 서비스로 준다.
>

[2.09]
next: 2.10
character: Sohib
name: Kanca
bg: Street
bgm: 7
id: Ogah. Kalau gue lepas, lo bakal lihat gue nangis. ...Ya udah. Gue nangis. Puas? Makan mie lo.
en: No way. If I take them off, you'll see I'm crying. ...Fine. I'm crying. Happy? Eat your noodles.
ko: 싫어. 벗으면 나 우는 거 보이잖아. ...그래. 운다. 됐냐? 국수나 먹어.
>

[2.10]
next: 2.11
character: Sohib
name: Kanca
bg: Street
bgm: 6
id: Beda kampus, bro, tapi satu kota. Mie ayam tiap Rabu. Tiap minggu. Kalau lo bolos sekali, mangkuk lo gue makan. Itu ancaman sekaligus janji.
en: Different universities, bro, but the same city. Chicken noodles every Wednesday. Every week. Miss one and I eat your bowl. That's a threat and a promise.
ko: 대학은 달라도 같은 도시야. 매주 수요일은 닭국수. 매주. 한 번이라도 빠지면 네 그릇은 내가 먹는다. 협박이자 약속이다.
>

[2.11]
bg: Park
bgm: 8
cg: Ending
id: Kalian pulang lewat taman seperti ribuan sore sebelumnya. Ada cinta yang datang sebagai sahabat. Tiga tahun di [namasekolah] berakhir di sini. Mie hari Rabu baru dimulai.
en: You walk home through the park like a thousand afternoons before. Some love comes as a best friend. Three years at [namasekolah] end here. Wednesday noodles have only just begun.
ko: 수천 번의 오후처럼 둘은 공원을 지나 집으로 걷는다. 어떤 사랑은 친구의 모습으로 온다. [namasekolah]에서의 3년은 여기서 끝난다. 수요일 닭국수는 이제 시작이다.
>
