# The single-life ending of the male route. Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.1
bg: Schoolyard
bgm: 7
id: Hari kelulusan. Semua orang berfoto berdua. Kamu berfoto dengan... tiang bendera. Tiang bendera itu tidak protes.
en: Graduation day. Everyone is taking photos in pairs. You take one with... the flagpole. The flagpole doesn't complain.
ko: 졸업식 날. 다들 둘씩 사진을 찍는다. 너는... 국기 게양대와 찍는다. 게양대는 불평하지 않는다.
>

[1.1]
next: 2.0
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: Bro! Sama, gue juga jomblo. Kita bikin klub: Persatuan Jomblo Berprestasi. Syarat masuk: nilai bagus dan hati yang lapang.
en: Bro! Same here, single too. Let's start a club: the Society of High-Achieving Singles. Requirements: good grades and a big heart.
ko: 야! 나도 솔로야. 우리 동아리 하나 만들자. "우수 솔로 연합". 가입 조건은 좋은 성적과 넓은 마음.
> mod+2 soc+1
  id: "Aku ketuanya."
  en: "I'm the president."
  ko: "회장은 나야."
> mod+1
  id: "Aku anggota kehormatan saja."
  en: "I'll be an honorary member."
  ko: "난 명예 회원 할게."

[2.0]
bg: Home
bgm: 6
cg: Ending
id: Malamnya, Ibu memasang fotomu dan tiang bendera di ruang tamu. "Yang penting lulus," katanya. Masa SMA selesai. Masa depan masih panjang, dan masih banyak kesempatan.
en: That night, Mom hangs the photo of you and the flagpole in the living room. "What matters is you graduated," she says. High school is over. The future is long, and full of chances.
ko: 그날 밤, 엄마는 너와 게양대 사진을 거실에 건다. "졸업한 게 제일 중요하지." 고등학교 생활은 끝났다. 미래는 길고, 기회는 아직 많다.
>
