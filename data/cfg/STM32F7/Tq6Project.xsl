<?xml version="1.0" encoding="utf-8"?>
<!-- プロジェクトファイルの CPU 設定を読みやすいページとして表示するスタイルシート。 -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8" indent="yes"/>

  <xsl:template match="/Tq6Project">
    <html>
      <head>
        <meta charset="utf-8"/>
        <title>TQ6 プロジェクト</title>
        <style>
          body { font-family: sans-serif; margin: 1em 2em; }
          table { border-collapse: collapse; margin-bottom: 1em; }
          th, td { border: 1px solid #999; padding: 2px 8px; text-align: left; }
          th { background: #e4e8f0; }
          td.value { font-family: monospace; }
        </style>
      </head>
      <body>
        <h1>TQ6 プロジェクト</h1>
        <xsl:apply-templates select="CPU"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="CPU">
    <h2>CPU: <xsl:value-of select="chip/@name"/></h2>
    <table>
      <tr><th>ベンダー</th><td><xsl:value-of select="chip/@vendor"/></td></tr>
      <tr><th>チップ</th><td><xsl:value-of select="chip/@name"/></td></tr>
      <tr><th>ターゲット</th><td><xsl:value-of select="chip/@target"/></td></tr>
      <tr><th>ファイルバージョン</th><td><xsl:value-of select="@fileversion"/></td></tr>
    </table>
    <h3>コア</h3>
    <xsl:call-template name="settings"><xsl:with-param name="element" select="Core"/></xsl:call-template>
    <table>
      <tr><th>例外番号</th><th>例外</th><th>ハンドラ</th><th>デフォルトハンドラ</th></tr>
      <xsl:for-each select="Core/Exception">
        <tr>
          <td><xsl:value-of select="@no"/></td>
          <td><xsl:value-of select="@type"/></td>
          <td class="value"><xsl:value-of select="@hdr"/></td>
          <td class="value"><xsl:value-of select="@default"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>クロック</h3>
    <xsl:call-template name="settings"><xsl:with-param name="element" select="Clock"/></xsl:call-template>
    <xsl:for-each select="USART|FSMC|Ethernet|DSPLOG|Cryp">
      <h3><xsl:value-of select="name()"/><xsl:text> </xsl:text><xsl:value-of select="@name"/></h3>
      <xsl:if test="@enable">
        <p>使用: <xsl:choose><xsl:when test="@enable = 'true'">する</xsl:when><xsl:otherwise>しない</xsl:otherwise></xsl:choose></p>
      </xsl:if>
      <xsl:call-template name="settings"><xsl:with-param name="element" select="."/></xsl:call-template>
    </xsl:for-each>
    <h3>GPIO</h3>
    <table>
      <tr><th>ポート</th><th>MODER</th><th>OTYPER</th><th>OSPEEDR</th><th>PUPDR</th><th>ODR</th><th>AFRL</th><th>AFRH</th></tr>
      <xsl:for-each select="GPIO">
        <tr>
          <th><xsl:value-of select="@name"/></th>
          <td class="value"><xsl:value-of select="moder"/></td>
          <td class="value"><xsl:value-of select="otyper"/></td>
          <td class="value"><xsl:value-of select="ospeedr"/></td>
          <td class="value"><xsl:value-of select="pupdr"/></td>
          <td class="value"><xsl:value-of select="odr"/></td>
          <td class="value"><xsl:value-of select="afrl"/></td>
          <td class="value"><xsl:value-of select="afrh"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- The element's settings, one row per child element that holds a value. -->
  <xsl:template name="settings">
    <xsl:param name="element"/>
    <table>
      <tr><th>設定</th><th>値</th></tr>
      <xsl:for-each select="$element/*[not(*) and not(@*)]">
        <tr><td><xsl:value-of select="name()"/></td><td class="value"><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
